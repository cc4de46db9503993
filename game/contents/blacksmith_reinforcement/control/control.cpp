/*
 * Lets the player pair a main piece with a material and start one reinforcement attempt. A tap on
 * a slot records in select_type_ which slot is being chosen and dispatches EVENT_SHOW_EQUIPMENT;
 * the answer comes back through set_equipment, which fills that slot, drops a material that no
 * longer pairs and refreshes the button. The button is enabled only while both slots hold a piece,
 * and pressing it asks for confirmation before the reinforcement manager is called with both
 * pieces and the two item flags. A tap has to precede set_equipment, which otherwise refuses.
 */
#include "game/contents/blacksmith_reinforcement/control/control.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound::contents::blacksmith_reinforcement {

using namespace parts;

namespace {
/// Where the slots' tops stand in the control's band, which centres them with their names.
double control_slot_top(const engine::rect& /*in_box*/) { return SLOTS_TOP; }
} // namespace

// The box ends 16 units short of the band's right edge and is centred on the main slot's height.
// It is in the same units as in_box, so a caller whose origin lies elsewhere has to shift it.
engine::rect control_button_box(const engine::rect& in_box) {
    return {in_box.right() - BUTTON_SIZE.x - 16, control_slot_top(in_box) + (MAIN_SIZE - BUTTON_SIZE.y) / 2,
            BUTTON_SIZE.x, BUTTON_SIZE.y};
}

namespace control {

equipment_slot::equipment_slot(const engine::texture_atlas* in_atlas, std::string in_frame, double in_size,
                               int in_placeholder, engine::callback<> in_on_tap) {
    const engine::rect box{0, 0, in_size, in_size};
    img_slot_ = ui_util::init_img(this, in_atlas, in_frame, box.x, box.y);
    img_slot_on_ = ui_util::init_img(this, in_atlas, in_frame + "_on", box.x, box.y);
    // An unseen button of the empty frame over the whole slot.
    btn_ = ui_util::init_btn(this, in_atlas, in_frame, "", std::move(in_on_tap), box.x, box.y, true);
    // Only the alpha is lowered, not the visibility, because this button has to go on taking the
    // slot's taps.
    if (btn_) btn_->set_alpha(INVISIBLE_ALPHA);
    const double size = PIC_SIZE;
    pic_ = add_child(engine::make<equipment_pic>(std::string{}, size, size));
    pic_->set_position(box.x + (box.width - size) / 2, box.y + (box.height - size) / 2);
    // The name is centred under the slot: where SLOT_NAME_WIDTH exceeds the slot's width, x comes
    // out negative and the text overhangs both sides equally.
    txt_name_ =
        kit::add_text(this, {box.x + (box.width - SLOT_NAME_WIDTH) / 2, box.bottom() + 4, SLOT_NAME_WIDTH, LINE_HEIGHT},
                      "", theme::BODY_LIGHT.sized(theme::SIZE_CAPTION));
    txt_placeholder_ =
        kit::add_text(this, box.grown(-10), lang_text(in_placeholder), theme::BODY_LIGHT.sized(theme::SIZE_CAPTION));
    // This goes through reset, which uses the picture and both texts without a check, so it has to
    // come after they are made.
    set_info(nullptr);
}

void equipment_slot::reset() {
    pic_->set_visible(false);
    pic_->reset();
    txt_placeholder_->set_visible(true);
    txt_name_->set_text("");
    txt_name_->set_visible(false);
    if (img_slot_on_) img_slot_on_->set_visible(false);
    if (img_slot_) img_slot_->set_visible(true);
    // From here info() answers null, which is how the control recognises an empty slot.
    info_.reset();
    equipment_index_ = -1;
}

// A piece passed here needs its data row, since the colour of the name is read through data()
// without a check.
bool equipment_slot::set_info(equipment_info* in_piece) {
    if (!in_piece) {
        reset();
        return true;
    }
    info_ = in_piece;
    equipment_index_ = in_piece->equipment_index();
    txt_placeholder_->set_visible(false);
    if (img_slot_) img_slot_->set_visible(false);
    if (img_slot_on_) img_slot_on_->set_visible(true);
    pic_->set_info(in_piece->equipment_index(), true);
    pic_->set_lv(in_piece->lv());
    pic_->set_visible(true);
    txt_name_->set_text(lang_text(lang_enum::TXT_REINFORCEMENT_LV, piece_name(*in_piece), in_piece->lv()));
    txt_name_->set_color(equipment_enum::get_grade_color(in_piece->data()->grade()));
    txt_name_->set_visible(true);
    return true;
}

equipment_slot_main::equipment_slot_main(const engine::texture_atlas* in_atlas, engine::callback<> in_on_tap)
    : equipment_slot(in_atlas, "slot_main", MAIN_SIZE, lang_enum::TXT_REINFORCEMENT_SRC_SELECT, std::move(in_on_tap)) {}

equipment_slot_sub::equipment_slot_sub(const engine::texture_atlas* in_atlas, engine::callback<> in_on_tap)
    : equipment_slot(in_atlas, "slot_sub", SUB_SIZE, lang_enum::TXT_REINFORCEMENT_DEST_SELECT, std::move(in_on_tap)) {}

control::control(const engine::texture_atlas* in_atlas) {
    // The slots and the button are given in the frame's units; the control stands at its band's top.
    const double top = control_slot_top(CONTROL_BOX) - CONTROL_Y;
    engine::rect button = control_button_box(CONTROL_BOX);
    button.y -= CONTROL_Y;
    // The box of the "+" spans exactly the gap from the main slot's right edge to the material
    // slot's left edge. It is 80 high and starts 40 above the main slot's middle, so the sign sits
    // on the slots' common centre line.
    txt_plus_ = kit::add_text(
        this, {MAIN_SLOT_X + MAIN_SIZE, top + MAIN_SIZE / 2 - 40, SUB_SLOT_X - MAIN_SLOT_X - MAIN_SIZE, 80}, "+",
        theme::BODY_LIGHT.sized(60).colored(COLOR_PLUS));
    slot_main_ = add_child(engine::make<equipment_slot_main>(in_atlas, engine::callback<>{this, &control::tap_main}));
    slot_main_->set_position(MAIN_SLOT_X, top);
    slot_sub_ = add_child(engine::make<equipment_slot_sub>(in_atlas, engine::callback<>{this, &control::tap_sub}));
    // The smaller slot is lowered by half the difference in size, which puts both centres at the
    // same height.
    slot_sub_->set_position(SUB_SLOT_X, top + (MAIN_SIZE - SUB_SIZE) / 2);
    btn_reinforcement_ = add_child(engine::make<btn_reinforcement>(in_atlas, engine::callback<>{this, [this] {
                                                                                                    play_click();
                                                                                                    confirm();
                                                                                                }}));
    btn_reinforcement_->set_position(button.x, button.y);
    // It reads both slots and the button, so it runs once all three exist.
    refresh_btn();
}

void control::tap_main() {
    // Set before the dispatch, so a listener that answers at once with set_equipment already fills
    // the right slot.
    select_type_ = SELECT_TYPE_MAIN;
    dispatch_event(EVENT_SHOW_EQUIPMENT, select_type_, slot_main_->info(), slot_sub_->info());
}

void control::tap_sub() {
    // A material is judged against the main piece, so without one the tap only shows a notice:
    // nothing is dispatched and select_type_ keeps its value.
    if (!slot_main_->info()) {
        popup_manager::getInstance().show_common_popup(lang_text(lang_enum::REINFORCE_EQUIPMENT_SELECT),
                                                       common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
        return;
    }
    select_type_ = SELECT_TYPE_SUB;
    dispatch_event(EVENT_SHOW_EQUIPMENT, select_type_, slot_main_->info(), slot_sub_->info());
}

// The chosen slot is filled first and the pair checked afterwards. With A as main and B as
// material, choosing B as the new main puts B in both slots for a moment; sub == main then empties
// the material slot. Emptying the main slot with null empties the material slot too. select_type_
// is kept, so a further call fills the same slot until another tap or a reset.
bool control::set_equipment(equipment_info* in_piece) {
    if (select_type_ < 0) return false;
    equipment_slot* const chosen = select_type_ == SELECT_TYPE_MAIN ? static_cast<equipment_slot*>(slot_main_.get())
                                                                    : static_cast<equipment_slot*>(slot_sub_.get());
    chosen->set_info(in_piece);
    equipment_info* const main = slot_main_->info();
    equipment_info* const sub = slot_sub_->info();
    // The test for a missing main stands before the manager's call, so the rule is asked only
    // about two real and different pieces.
    if (sub && (sub == main || !main || !reinforcement_manager::getInstance().is_reinforcement_enable(main, sub)))
        slot_sub_->set_info(nullptr);
    refresh_btn();
    return true;
}

bool control::reset() {
    slot_main_->reset();
    slot_sub_->reset();
    refresh_btn();
    // Until the next tap set_equipment returns false, so a late answer from a picker cannot fill a
    // cleared slot.
    select_type_ = -1;
    is_use_item_add_ = false;
    is_use_item_safe_ = false;
    return true;
}

void control::refresh_btn() { btn_reinforcement_->enabled(slot_main_->info() && slot_sub_->info()); }

void control::confirm() {
    // The callback captures only this, so the slots and item flags are read when the player
    // confirms, not when the popup opens.
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::REINFORCE_CONFIRM),
        {this, [this] {
             sound_manager::getInstance().play_effect(sound_enum::SOUND_BLACKSMITH_DISASSEMBLE);
             // A refusal leaves everything as it was; an attempt answers with the rule's event.
             reinforcement_manager::getInstance().reinforcement(slot_main_->info(), slot_sub_->info(), is_use_item_add_,
                                                                is_use_item_safe_);
         }});
}

btn_reinforcement::btn_reinforcement(const engine::texture_atlas* in_atlas, engine::callback<> in_action)
    : action_button(in_atlas, {0, 0, BUTTON_SIZE.x, BUTTON_SIZE.y}, lang_text(lang_enum::TXT_REINFORCEMENT),
                    COLOR_ACTION, std::move(in_action)) {}

} // namespace control

} // namespace packbound::contents::blacksmith_reinforcement
