#include "game/contents/character_manage_pvp/inventory/info/info_equipment.h"

#include "game/common_lib/font/font_finder.h"
#include "game/contents/character_manage/inventory/info/info_equipment.h"
#include "game/contents/character_manage/widgets.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage_pvp::inventory::info {
namespace {

using logic::equipment::equipment_enum;

constexpr engine::point NAME_BOX{310, 27};
constexpr engine::point GRADE_BOX{145, 27};
constexpr double TITLE_SIZE = 20;
constexpr engine::point SYMBOL_POS{76, -21};
/// The legend symbol reaches past the picture's right edge: the name and the lines begin beyond it.
constexpr double SYMBOL_WIDTH = 64;
/// The button's caption, in the middle of its face.
constexpr engine::point CAPTION_BOX{153, 32};

} // namespace

info_equipment::info_equipment(engine::texture_atlas* in_atlas)
    : item_panel(in_atlas, character_manage::duel::GEAR_INFO) {}

void info_equipment::init() {
    // The name and grade are in the title font at their own sizes; the name and the lines begin beyond the legend
    // symbol.
    const theme::text_style title = theme::BODY_LIGHT.sized(TITLE_SIZE).titled();
    head_room room = build_head({.grade_box = GRADE_BOX,
                                 .grade_style = title,
                                 .name_box = NAME_BOX,
                                 .name_style = title,
                                 .name_left = box_.x + PADDING + (PICTURE_SIZE - INFO_PICTURE) / 2 + SYMBOL_POS.x +
                                              SYMBOL_WIDTH + theme::GRID});
    icon_->set_symbol_pos(SYMBOL_POS);
    const engine::rect equip_box = kit::take_top(room.buttons, room.face->height(), room.gap);
    // The one button stands at the top, beside the name, over the lines that go on under it.
    stat_ = add_child(engine::make<info_stat>());
    stat_->set_position(room.lines.x, room.lines.y);
    // The caption is red and a little smaller, in the middle of the face; the press plays no click.
    add_equip_button(equip_box,
                     {.box = {(room.face->width() - CAPTION_BOX.x) / 2, (room.face->height() - CAPTION_BOX.y) / 2,
                              CAPTION_BOX.x, CAPTION_BOX.y},
                      .size = theme::SIZE_BODY,
                      .color = character_manage::DUEL_RED},
                     false);
}

bool info_equipment::set_info(int in_inventory_index, int in_slot_type, unsigned in_equip_state) {
    logic::equipment::info::equipment_info* const found =
        logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
            in_inventory_index);
    if (!found || !found->data() || !found->base_data()) return false;
    // The piece, its design and the slot it acts on are kept before anything is drawn.
    keep_item(found, in_equip_state);
    base_data_ = found->base_data();
    slot_type_ = in_slot_type < 0 ? base_data_->type() : static_cast<unsigned>(in_slot_type);
    show_kept();
    write_title(*found);

    const bool is_set_member =
        logic::equipment::set_data::local_data::getInstance().get_data_using_equipment_base_index(
            found->base_index()) != nullptr;
    stat_->interval_y(place_lines(found->total_stat_size(), is_set_member, 0));
    static_cast<info_stat&>(*stat_).set_info(found, static_cast<int>(slot_type_), found->inventory_index(),
                                             found->data()->grade());
    return true;
}

void info_equipment::show_controls(unsigned in_equip_state) {
    item_panel::show_controls(in_equip_state);
    // The captions are the same in every language, and red like the lines.
    btn_equip_->text(in_equip_state == equipment_enum::EQUIP_STATE_EQUIPPED ? character_manage::DUEL_UNEQUIP
                                                                            : character_manage::DUEL_EQUIP);
}

void info_equipment::set_equip(int in_inventory_index) {
    if (!base_data_) return;
    logic::equipment::equipment_manager::getInstance().set_equip_pvp(
        slot_type_, obj::unit_enum::UNIT_TYPE_HERO,
        static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index()), in_inventory_index,
        true);
}

void info_equipment::show_detail() {
    obj::reward_manager::getInstance().show_detail_popup_equipment(piece()->equipment_index(), piece(), false, false,
                                                                   true, logic::equipment::equipment_kind::NONE,
                                                                   logic::equipment::equipment_kind::NONE);
}

} // namespace packbound::contents::character_manage_pvp::inventory::info
