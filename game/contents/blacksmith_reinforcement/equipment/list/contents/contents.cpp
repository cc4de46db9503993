/*
 * Builds the cells of the piece grid and keeps their look in step with what they stand for. Each
 * kind makes its display parts in init, which has to run before refresh or reset because a piece's
 * picture is used there without a check. A piece's cell is then filled by refresh, while select
 * and unselect swap nothing but the slot's texture. The label and picture builders take a plain
 * container, so they are not tied to one class of cell.
 */
#include "game/contents/blacksmith_reinforcement/equipment/list/contents/contents.h"

#include "game/contents/blacksmith/forge_grid.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::contents::blacksmith_reinforcement::equipment::list::contents {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
namespace forge_cell = blacksmith::forge_cell;

constexpr double PIC_SIZE = 90;
constexpr engine::point GRADE_LABEL_PLACE{70, 0};
constexpr engine::point LOCK_PLACE{75, 62};
/// The level-51 badge reaches out past the picture's corner.
constexpr engine::point GRADE_51_PLACE{-6, -6};
/// The button's face reaches past its cell, its caption in the middle of its box in the colour of the rules.
constexpr engine::point SELECT_PLACE{-10, -11};
const kit::text_btn_label SELECT_LABEL{.box = {19, 30, 86, 60}, .size = 18, .color = 0x0F9785};

} // namespace

engine::ref<engine::image> add_grade_label(engine::container* in_cell, const engine::texture_atlas* in_atlas) {
    // The texture is only a starting face; contents_normal::refresh puts in the one that fits the
    // piece.
    engine::ref<engine::image> label =
        ui_util::init_img(in_cell, in_atlas, "equipment/label/grade_b", GRADE_LABEL_PLACE.x, GRADE_LABEL_PLACE.y);
    if (label) label->set_visible(false);
    return label;
}

engine::ref<equipment_pic> add_piece_pic(engine::container* in_cell, engine::callback<> in_on_touch_end) {
    engine::ref<equipment_pic> pic =
        in_cell->add_child(engine::make<equipment_pic>(forge_cell::CATEGORY, PIC_SIZE, PIC_SIZE));
    pic->set_position((forge_cell::CELL_SIZE.x - PIC_SIZE) / 2, (forge_cell::CELL_SIZE.y - PIC_SIZE) / 2);
    pic->set_grade_lv_pos(GRADE_51_PLACE.x, GRADE_51_PLACE.y);
    pic->set_touchable(true);
    // The listener captures the plain pointer, so the picture's own listener holds no ref back to
    // the picture.
    equipment_pic* const touched = pic.get();
    pic->add_event_listener(engine::TOUCH, in_cell, [touched, in_on_touch_end](const engine::touch_event& in_touch) {
        if (ui_util::is_touch_end(in_touch, touched)) in_on_touch_end();
    });
    return pic;
}

void contents_normal::init() {
    img_slot_ = ui_util::init_img(this, atlas_, "slot");
    img_grade_ = add_grade_label(this, atlas_);
    // callback_ is copied here, so the cell still has it after init.
    pic_ = add_piece_pic(this, callback_);
    img_lock_ = ui_util::init_img(this, atlas_, "equipment/lock", LOCK_PLACE.x, LOCK_PLACE.y);
}

bool contents_normal::refresh(const equipment_info* in_piece) {
    if (!in_piece || !in_piece->data() || !in_piece->base_data()) return false;
    pic_->set_info(in_piece->equipment_index(), false);
    pic_->set_lv(in_piece->lv());
    if (img_lock_) img_lock_->set_visible(in_piece->is_lock());
    // The piece's grade is reduced to its letter, and only C and B have a label here; for the
    // others label stays null.
    const int letter = equipment_enum::get_total_grade(in_piece->data()->grade());
    const char* const label = letter == equipment_enum::GRADE_C   ? "equipment/label/grade_c"
                              : letter == equipment_enum::GRADE_B ? "equipment/label/grade_b"
                                                                  : nullptr;
    if (img_grade_) {
        // A cell can show one piece after another. If a B piece is followed by one without a
        // label, face is null: the old texture stays on the image but the image is hidden. A
        // texture absent from the atlas ends the same way.
        engine::texture* const face = label ? atlas_->get_texture(label) : nullptr;
        if (face) img_grade_->set_texture(face);
        img_grade_->set_visible(face != nullptr);
    }
    return true;
}

// The picture and the highlight are cleared; the grade label and the lock mark keep their last
// state until the next refresh.
bool contents_normal::reset() {
    pic_->reset();
    unselect();
    return true;
}

bool contents_normal::select() {
    // Without the slot image or the texture the old face simply stays, and the answer is still
    // true.
    if (img_slot_)
        if (engine::texture* const face = atlas_->get_texture("slot_on")) img_slot_->set_texture(face);
    return true;
}

bool contents_normal::unselect() {
    if (img_slot_)
        if (engine::texture* const face = atlas_->get_texture("slot")) img_slot_->set_texture(face);
    return true;
}

// on_press_ is moved into the button, so it is not to be used once this has run.
void contents_select::init() {
    // Built in its OK state, with that caption.
    btn_ = kit::init_text_btn(this, atlas_->get_texture("btn_select"), std::move(on_press_),
                              lang_text(lang_enum::TXT_REINFORCEMENT_SELECT_OK), SELECT_PLACE.x, SELECT_PLACE.y,
                              SELECT_LABEL);
    if (btn_) btn_->text_valign(text_align_enum::CENTER);
}

bool contents_select::set_type_ok() { return set_type(TYPE_OK, lang_enum::TXT_REINFORCEMENT_SELECT_OK); }

bool contents_select::set_type_prev() { return set_type(TYPE_PREV, lang_enum::TXT_REINFORCEMENT_PREV); }

// State and caption change together here, so type() tells what the button says. type_ is set even
// when there is no button.
bool contents_select::set_type(int in_type, int in_text) {
    type_ = in_type;
    if (btn_) btn_->text(lang_text(in_text));
    return true;
}

void contents_empty::init() {
    set_touchable(false);
    // No member keeps this image, since a bare slot does not change after it is built.
    ui_util::init_img(this, atlas_, "slot");
}

} // namespace packbound::contents::blacksmith_reinforcement::equipment::list::contents
