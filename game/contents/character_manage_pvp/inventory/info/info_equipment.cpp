/*
 * Builds the duel editor's panel for one touched piece and keeps it in step with that piece. The
 * constructor lays out the parts once; set_info then fills them from an inventory number and
 * remembers the piece, its slot and whether it is worn. Those remembered values steer the button,
 * which asks the equipment manager to put the piece into the current full set's duel loadout or to
 * empty the slot. After a reset the button and the picture's touch do nothing until the next
 * set_info.
 */
#include "game/contents/character_manage_pvp/inventory/info/info_equipment.h"

#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/widgets.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::contents::character_manage_pvp::inventory::info {
namespace {

using logic::equipment::equipment_enum;
using namespace character_manage::inventory::info::item_head;

constexpr engine::point NAME_BOX{310, 27};
constexpr engine::point GRADE_BOX{145, 27};
constexpr double TITLE_SIZE = 20;
constexpr engine::point SYMBOL_POS{76, -21};
/// The legend symbol reaches past the picture's right edge: the name and the lines begin beyond it.
constexpr double SYMBOL_WIDTH = 64;
/// The button's caption, in the middle of its face.
constexpr engine::point CAPTION_BOX{153, 32};
constexpr double CAPTION_SIZE = 24;

} // namespace

// The boxes are cut from one rectangle in turn: the picture's column, the button's column, then
// the name, and the stat lines get what is left. Another order of cuts would move the later parts.
info_equipment::info_equipment(engine::texture_atlas* in_atlas) {
    const engine::rect box = character_manage::duel::GEAR_INFO;
    engine::rect room = box.grown(-PADDING);
    engine::rect left = kit::take_left(room, PICTURE_SIZE, character_manage::layout::GAP);
    const engine::rect picture = kit::take_top(left, PICTURE_SIZE, 0);
    character_manage::inventory::info::add_head_picture(this, in_atlas, picture, img_bg_, pic_);
    pic_->set_symbol_pos(SYMBOL_POS.x, SYMBOL_POS.y);
    // The piece is read when the touch ends, not when the listener is made, so one listener serves
    // whatever piece is shown.
    character_manage::inventory::info::open_detail_on_touch_end(this, pic_.get(), [this] {
        if (!piece_) return;
        obj::reward_manager::getInstance().show_detail_popup_equipment(
            piece_->equipment_index(), piece_.get(), false, false, true, logic::equipment::equipment_kind::NONE,
            logic::equipment::equipment_kind::NONE);
    });

    // The grade and the name are in the title font; the grade stays centred under the picture.
    const theme::text_style title = theme::BODY_LIGHT.sized(TITLE_SIZE).titled();
    const engine::rect column = kit::take_top(left, GRADE_HEIGHT);
    // A grade box wider than the column overhangs it equally on both sides: a column of 105 gives
    // (105 - 145) / 2 = -20.
    txt_grade_ = kit::add_text(
        this, engine::rect{column.x + (column.width - GRADE_BOX.x) / 2, column.y, GRADE_BOX.x, GRADE_BOX.y}, "", title,
        text_align_enum::CENTER, text_align_enum::TOP);
    engine::texture* const button_face = in_atlas->get_texture(BUTTON_FACE);
    engine::rect buttons = kit::take_right(room, button_face->width(), theme::GRID);
    // The name and the lines begin beyond the legend symbol.
    const double name_left = picture.x + (PICTURE_SIZE - INFO_PICTURE) / 2 + SYMBOL_POS.x + SYMBOL_WIDTH + theme::GRID;
    if (name_left > room.x) {
        // The right edge stays where it is: a room at 200, 400 wide, with name_left at 212 becomes
        // 212 and 388 wide. The width is cut first, while room.x still holds the old edge.
        room.width -= name_left - room.x;
        room.x = name_left;
    }
    engine::rect name = kit::take_top(room, NAME_BOX.y, 0);
    name.width = NAME_BOX.x;
    txt_name_ = kit::add_text(this, name, "", title, text_align_enum::LEFT);

    // The one button stands at the top, beside the name, over the lines that go on under it.
    const engine::rect equip_box = kit::take_top(buttons, button_face->height(),
                                                 character_manage::layout::stretched(2, character_manage::layout::GAP));
    info_stat_ = add_child(engine::make<info_stat>());
    info_stat_->set_position(room.x, room.y);
    // The caption is red, in the middle of the face; the press plays no click.
    btn_equip_ = kit::init_text_btn(this, button_face, {this, [this] { toggle_equip(); }}, "", equip_box.x, equip_box.y,
                                    {.box = {(button_face->width() - CAPTION_BOX.x) / 2,
                                             (button_face->height() - CAPTION_BOX.y) / 2, CAPTION_BOX.x, CAPTION_BOX.y},
                                     .size = CAPTION_SIZE,
                                     .color = character_manage::DUEL_RED});
}

bool info_equipment::set_info(int in_inventory_index, int in_slot_type, unsigned in_equip_state) {
    logic::equipment::info::equipment_info* const found =
        logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
            in_inventory_index);
    // This stands before the first write, so a failed call changes nothing; info_stat also relies
    // on it, as it reads the data row untested.
    if (!found || !found->data() || !found->base_data()) return false;

    piece_ = found;
    base_data_ = found->base_data();
    slot_type_ = in_slot_type < 0 ? base_data_->type() : static_cast<unsigned>(in_slot_type);

    pic_->set_info(found->equipment_index(), true);
    pic_->set_lv(found->lv());

    // The captions are the same in every language.
    btn_equip_->set_visible(in_equip_state != equipment_enum::EQUIP_STATE_WAREHOUSE);
    // Any state other than these two leaves the caption and the flag as they were; for a warehouse
    // piece the button is hidden.
    if (in_equip_state == equipment_enum::EQUIP_STATE_EQUIPPED) {
        btn_equip_->text(character_manage::DUEL_UNEQUIP);
        is_equipped_ = true;
    } else if (in_equip_state == equipment_enum::EQUIP_STATE_INVENTORY) {
        btn_equip_->text(character_manage::DUEL_EQUIP);
        is_equipped_ = false;
    }

    character_manage::inventory::info::write_piece_title(txt_name_, txt_grade_, *found);
    // The spacing must be set before info_stat_ is filled, because the fill places the lines by
    // it; otherwise they would stand at the former piece's spacing.
    refresh_pos(*found);
    info_stat_->set_info(found, static_cast<int>(slot_type_), found->inventory_index(), found->data()->grade());
    return true;
}

void info_equipment::refresh_pos(const logic::equipment::info::equipment_info& in_piece) {
    const bool is_set_member =
        logic::equipment::set_data::local_data::getInstance().get_data_using_equipment_base_index(
            in_piece.base_index()) != nullptr;
    info_stat_->interval_y(character_manage::inventory::info::place_item_lines(
        txt_name_, info_stat_, img_bg_->y(), in_piece.total_stat_size(), is_set_member));
}

bool info_equipment::toggle_equip() {
    if (!piece_ || !base_data_) return false;
    // An index of -1 asks for the slot to be emptied. The flag and the caption do not turn here
    // but in the next set_info, which the inventory's equip handler brings about.
    logic::equipment::equipment_manager::getInstance().set_equip_pvp(
        slot_type_, obj::unit_enum::UNIT_TYPE_HERO,
        static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index()),
        is_equipped_ ? -1 : piece_->inventory_index(), true);
    return true;
}

// The picture, the name and the grade keep their last contents, which the next set_info
// overwrites.
bool info_equipment::reset() {
    piece_.reset();
    base_data_ = nullptr;
    is_equipped_ = false;
    info_stat_->reset();
    return true;
}

void info_equipment::hide() {
    set_visible(false);
    reset();
}

void info_equipment::on_dispose() {
    txt_grade_.dispose_and_reset();
    txt_name_.dispose_and_reset();
    btn_equip_.dispose_and_reset();
    // The touch listener is taken off while the picture is still held, since pic_ is empty after
    // the next line.
    if (pic_) pic_->remove_event_listener(engine::TOUCH, this);
    pic_.dispose_and_reset();
    info_stat_.dispose_and_reset();
    piece_.reset();
    base_data_ = nullptr;
    engine::sprite::on_dispose();
}

} // namespace packbound::contents::character_manage_pvp::inventory::info
