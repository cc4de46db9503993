/*
 * Builds and drives the panel that shows one piece of equipment with its picture, title, stats and
 * action buttons. The constructor makes every control once, and set_info then refills them for
 * each piece and decides which buttons suit the place where it lies. Equip, sell and the picture's
 * detail popup work on the held piece_, while the lock and warehouse buttons work on the index
 * stored in the button itself. Changes go through the managers, and the panel does not redraw
 * itself for an equip or a sale. Hiding also drops the piece, after which the presses that depend
 * on it do nothing.
 */
#include "game/contents/character_manage/inventory/info/info_equipment.h"

#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/logic/warehouse/warehouse_info_manager.h"
#include "game/logic/warehouse/warehouse_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::contents::character_manage::inventory::info {
namespace {

using logic::equipment::equipment_enum;
using logic::equipment::equipment_manager;
using logic::warehouse::warehouse_manager;

using namespace item_head;

// Distance from the lock button's x to the warehouse button's x while both show. With the lock at
// x 400 the warehouse button stands at 476, and for a stored piece it moves to 400.
constexpr double WAREHOUSE_BUTTON_OFFSET = 76;

/// Both answer the piece's new index or an error code.
int take_out(int in_warehouse_index) {
    // The room in the receiving store is checked before the move, so a full bag leaves the piece
    // where it is. The button's handler takes a result below 0 as a refusal.
    if (logic::stat_obj::stat_obj_manager::getInstance().is_inventory_max()) return equipment_enum::ERROR_CODE_MAX;
    return warehouse_manager::getInstance().move_to_equipment(in_warehouse_index);
}

int store(int in_inventory_index) {
    // The mirror of take_out: here the warehouse is the receiving store, so its limit is the one
    // that counts.
    if (logic::warehouse::warehouse_info_manager::getInstance().is_max()) return equipment_enum::ERROR_CODE_MAX;
    return warehouse_manager::getInstance().move_to_warehouse(in_inventory_index);
}

// The piece's name subtype picks the particle that follows its name in the sell question and in
// the move notice.
std::string object_particle(const equipment_info& in_piece) {
    return util_lang::str_name_sub_type3(in_piece.name_sub_type());
}

/// Whether that very record lies in the bag; a newer piece may have taken over its index.
bool is_in_bag(const stat_obj_info* in_piece) {
    // Comparing addresses and not indices is the point: if the piece asked about had index 5 and
    // another record now has it, the lookup finds that other record and the answer is false.
    const auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    return in_piece && bag.get_item_using_inventory_index(in_piece->inventory_index()) == in_piece;
}

} // namespace

info_equipment::info_equipment(engine::texture_atlas* in_atlas) {
    set_visible(false);
    const engine::rect box = inven::equipment_sheet(in_atlas).info;
    engine::rect room = box.grown(-PADDING);
    // The layout is cut from one shrinking rectangle: the picture column from the left, the button
    // column from the right, then the name from the top. What remains places the stat panel, so
    // changing the order of the cuts changes every later box.
    engine::rect left = kit::take_left(room, PICTURE_SIZE, layout::GAP);
    const engine::rect picture = kit::take_top(left, PICTURE_SIZE, 0);
    // Fills img_bg_ and pic_, which must exist before the touch handler is attached below;
    // set_info later measures the text lines from img_bg_.
    add_head_picture(this, in_atlas, picture, img_bg_, pic_);
    open_detail_on_touch_end(this, pic_.get(), [this] {
        if (!piece_) return;
        obj::reward_manager::getInstance().show_detail_popup_equipment(
            piece_->equipment_index(), piece_.get(), false, false, true, logic::equipment::equipment_kind::NONE,
            logic::equipment::equipment_kind::NONE);
    });
    // The grade stays centred under the picture.
    txt_grade_ =
        kit::add_text(this, kit::take_top(left, GRADE_HEIGHT), "", theme::BODY_LIGHT.sized(theme::SIZE_CAPTION),
                      text_align_enum::CENTER, text_align_enum::TOP);

    // Both text buttons stand at the size of the one face, the screen's light "btn_type2", with ink captions.
    engine::texture* const button_face = in_atlas->get_texture(BUTTON_FACE);
    engine::rect buttons = kit::take_right(room, button_face->width(), theme::GRID);
    txt_name_ = kit::add_text(this, kit::take_top(room, NAME_HEIGHT, 0), "",
                              theme::BODY_LIGHT.sized(theme::SIZE_TAB).colored(theme::LIGHT), text_align_enum::LEFT);
    const double gap = layout::stretched(2, layout::GAP);
    btn_equip_ = add_column_button(this, button_face, buttons, gap, "", {this, [this] { toggle_equip(); }});
    btn_sell_ =
        add_column_button(this, button_face, buttons, gap, lang_text(lang_enum::SELL),
                          {this, [this] {
                               if (!piece_) return;
                               const engine::ref<equipment_info> asked = piece_;
                               // A reference of its own keeps the record alive while the question
                               // is open and ties the answer to this piece, even if the panel is
                               // hidden or shows another piece by then.
                               ask_to_sell(asked->is_lock(), lang_enum::LOCK_EQUIPMENT_NOT_SELL,
                                           [&asked] {
                                               return lang_text(lang_enum::EQUIPMENT_SELL_CONFIRM,
                                                                UserCurrency::thousandsSeperate(asked->sell_cost()),
                                                                asked->name(), object_particle(*asked));
                                           },
                                           {this, [asked] {
                                                // Nothing is sold once the piece has left the bag.
                                                if (is_in_bag(asked.get()))
                                                    equipment_manager::getInstance().sell(asked->inventory_index(),
                                                                                          true, true, true, true, true);
                                            }});
                           }});

    // The lock acts on the bag's piece of the button's number, whatever the panel shows.
    btn_lock_ = add_child(engine::make<lock_btn>(in_atlas));
    // The handler looks the record up anew at each press and does nothing when the bag no longer
    // has that index.
    btn_lock_->add_event_listener(
        engine::TRIGGERED,
        engine::callback<>{
            this, [this] {
                equipment_info* const found =
                    logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
                        btn_lock_->inventory_index_);
                if (!found) return;
                toggle_item_lock(*found, *btn_lock_, btn_lock_->inventory_index_, lang_enum::EQUIPMENT_LOCK);
            }});
    // The lock stands at the top of what is left of the column, or higher if its caption would run
    // more than half a padding past the bottom. With the top at 300, the bottom at 360, a caption
    // ending 70 below the button and a half padding of 8, y becomes 298.
    btn_lock_->set_position(
        buttons.x,
        std::min(buttons.y, buttons.bottom() - (lock_btn::CAPTION.y + lock_btn::CAPTION.height) + PADDING / 2));

    // The button knows where the piece now lies; the part hides this panel during the move.
    btn_warehouse_ = add_child(engine::make<warehouse_btn>(in_atlas));
    btn_warehouse_->add_event_listener(
        engine::TRIGGERED,
        engine::callback<>{
            this, [this] {
                // Read before the move, because set_info below turns the button to the other side
                // while the lookup and the notice still need the old direction.
                const bool was_stored = btn_warehouse_->is_in_warehouse_;
                const int result =
                    was_stored ? take_out(btn_warehouse_->inventory_index_) : store(btn_warehouse_->inventory_index_);
                // On a refusal nothing is saved and the button keeps its index and side. An error
                // without a text ends the press silently.
                if (result < 0) {
                    const std::string refusal = equipment_enum::get_error_str(result);
                    if (!refusal.empty()) notice_manager::getInstance().show_notice(refusal);
                    return;
                }
                sync_saves();
                // The piece has a new index in its new store. If bag piece 12 is stored as 3, the
                // button now holds 3 on the warehouse side, and another press would take out 3.
                btn_warehouse_->set_info(result, !was_stored);
                const equipment_info* const moved =
                    was_stored
                        ? logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
                              result)
                        : logic::warehouse::warehouse_info_manager::getInstance().get_item_using_inventory_index(
                              result);
                // Only the notice depends on this lookup; the move, the save and the button's new
                // state already stand.
                if (!moved) return;
                notice_manager::getInstance().show_notice(
                    lang_text(was_stored ? lang_enum::WAREHOUSE_FROM : lang_enum::WAREHOUSE_TO, moved->name(),
                              object_particle(*moved)));
            }});

    // The stat panel comes over the buttons.
    info_stat_ = add_child(engine::make<info_stat>(room.width));
    info_stat_->set_position(room.x, room.y);
}

bool info_equipment::set_info(int in_unit_type, int in_unit_index, int in_inventory_index, unsigned in_equipment_type,
                              unsigned in_equip_state) {
    // A worn piece counts as not stored, so it is looked up in the same manager as a bag piece.
    const bool is_stored = in_equip_state == equipment_enum::EQUIP_STATE_WAREHOUSE;
    equipment_info* const piece =
        is_stored
            ? logic::warehouse::warehouse_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index)
            : logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
                  in_inventory_index);
    // All checks come before the first write, which is what leaves the panel unchanged on failure.
    // The type and the grade are read from these two rows further down without another check.
    if (!piece || !piece->data() || !piece->base_data()) return false;

    piece_ = piece;
    base_data_ = piece->base_data();
    unit_type_ = in_unit_type;
    unit_index_ = in_unit_index;
    equipment_type_ =
        in_equipment_type != logic::equipment::equipment_kind::NONE ? in_equipment_type : base_data_->type();

    pic_->set_info(piece->equipment_index(), true);
    pic_->set_lv(piece->lv());

    // The controls that suit where the piece lies; a hidden lock or warehouse button keeps the number and face it
    // last had.
    const bool is_worn = in_equip_state == equipment_enum::EQUIP_STATE_EQUIPPED;
    // A worn piece shows only the equip button, a bag piece shows all four buttons, and a stored
    // piece shows only the warehouse button.
    const bool is_in_bag = in_equip_state == equipment_enum::EQUIP_STATE_INVENTORY;
    btn_equip_->set_visible(!is_stored);
    if (!is_stored) btn_equip_->text(equip_caption(is_worn));
    btn_sell_->set_visible(is_in_bag);
    btn_lock_->set_visible(is_in_bag);
    if (is_in_bag) btn_lock_->set_info(piece->inventory_index(), piece->is_lock());
    btn_warehouse_->set_visible(!is_worn);
    if (!is_worn) btn_warehouse_->set_info(piece->inventory_index(), is_stored);
    if (!is_stored) is_equipped_ = is_worn;

    write_piece_title(txt_name_, txt_grade_, *piece);
    const auto* const set =
        logic::equipment::set_data::local_data::getInstance().get_data_using_equipment_base_index(piece->base_index());
    // The line spacing is worked out anew for each piece, from its number of stats and from
    // whether its base index belongs to a set.
    info_stat_->interval_y(place_item_lines(txt_name_, info_stat_, img_bg_->y() + ORIGIN_BELOW_PICTURE,
                                            piece->total_stat_size(), set != nullptr));
    // Beside a stored piece the warehouse button stands in the hidden lock button's place.
    btn_warehouse_->set_position(btn_lock_->x() + (is_stored ? 0 : WAREHOUSE_BUTTON_OFFSET), btn_lock_->y());
    // A piece from the warehouse is always compared with the worn one.
    info_stat_->set_info(piece, equipment_type_, unit_type_, unit_index_, is_stored ? -1 : piece->inventory_index(),
                         piece->data()->grade());
    return true;
}

// The index -1 empties the slot: with piece 7 shown, an unworn one sends 7 and a worn one sends
// -1. The manager's answer is not read, so the tutorial step is reported either way.
bool info_equipment::toggle_equip() {
    if (!piece_) return false;
    logic::equipment::equipment_manager::getInstance().set_equip(
        equipment_type_, unit_type_, unit_index_, is_equipped_ ? -1 : piece_->inventory_index(), true, true);
    tutorial::advance_tutorial(tutorial::tutorial_enum::TYPE_PET_TAKE);
    return true;
}

// The picture, the title, the buttons and equipment_type_ keep their last values. The type is not
// used meanwhile, since toggle_equip stops without a piece and set_info writes it again.
bool info_equipment::reset() {
    piece_.reset();
    base_data_ = nullptr;
    unit_type_ = 0;
    unit_index_ = -1;
    is_equipped_ = false;
    info_stat_->reset();
    return true;
}

void info_equipment::hide() {
    set_visible(false);
    // Dropping the piece here also makes inventory_index answer -1 and is_equipped answer false
    // for a hidden panel.
    reset();
}

bool info_equipment::tuto_equip_btn_find() const {
    // A stored piece fails here because its equip button is hidden, and a panel closed through
    // hide fails because it holds no piece.
    if (!piece_ || !btn_equip_->visible()) return false;
    position root;
    // The button's own position is relative to its parent, so it is converted to root coordinates
    // before the box is handed over; width and height are taken as they are.
    ui_util::get_root_pos(btn_equip_, root);
    tutorial::tutorial_manager::getInstance().next_step(
        0, engine::rect{root.x(), root.y(), btn_equip_->width(), btn_equip_->height()});
    return true;
}

void info_equipment::on_dispose() {
    img_bg_.dispose_and_reset();
    pic_.dispose_and_reset();
    txt_grade_.dispose_and_reset();
    txt_name_.dispose_and_reset();
    btn_equip_.dispose_and_reset();
    btn_sell_.dispose_and_reset();
    btn_lock_.dispose_and_reset();
    btn_warehouse_.dispose_and_reset();
    info_stat_.dispose_and_reset();
    // The fields are cleared directly and not through reset, which would call into info_stat_
    // after its release above.
    piece_.reset();
    base_data_ = nullptr;
    engine::sprite::on_dispose();
}

} // namespace packbound::contents::character_manage::inventory::info
