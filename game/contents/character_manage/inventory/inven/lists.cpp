/*
 * Fills the bag's and the warehouse's grids and decides what a touch on them does. Each make hands
 * fill_grid a function that gathers the pieces, and each select hands select_cell one answer for a
 * second touch and one for telling a touch. The bag's second touch reads the unit and slot that
 * set_unit_info stored, so the panel must pass them on before a piece can go to the right wearer.
 */
#include "game/contents/character_manage/inventory/inven/lists.h"

#include "game/contents/character_manage/inventory/inven/panels.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/warehouse/warehouse_info_manager.h"

namespace packbound::contents::character_manage::inventory::inven {

namespace equipment::list {

bool list::make(engine::texture_atlas* in_atlas, const grid_make_data* in_data) {
    if (!in_data) return false;
    // The type is copied into the lambda, which fill_grid runs once it has reset the grid; the
    // final true asks for the sell-all cell.
    fill_grid(
        *this, in_atlas, [type = in_data->type] { return list_bag_pieces(type); }, in_data->need_restore_pos, true);
    return true;
}

bool list::select(cell_holder* in_cell, bool in_is_touch) {
    const auto equip = [this](const stat_obj_info& in_item) {
        const auto* const piece = dynamic_cast<const equipment_info*>(&in_item);
        const auto* const base = piece ? piece->base_data() : nullptr;
        if (!base) return false;
        // A slot type given to the grid wins over the piece's own: with NONE a piece of type 2
        // goes to slot 2, but with 5 set it is sent to slot 5.
        const unsigned slot =
            equipment_type_ != logic::equipment::equipment_kind::NONE ? equipment_type_ : base->type();
        return logic::equipment::equipment_manager::getInstance().set_equip(slot, unit_type_, unit_index_,
                                                                            piece->inventory_index(), true, true);
    };
    return select_cell(*this, in_cell, in_is_touch, equip, touch_bag_piece);
}

engine::ref<grid_contents::contents_base> list_item::new_contents(int in_kind, const engine::texture_atlas* in_atlas,
                                                                  engine::callback<> in_on_click) {
    return bag_contents(in_kind, in_atlas, "slot", std::move(in_on_click),
                        unless_dragged(engine::callback<>{this, [] { request_bag_sell_all(); }}));
}

} // namespace equipment::list

namespace warehouse::list {

engine::ref<grid_contents::contents_base> item::new_contents(int in_kind, const engine::texture_atlas* in_atlas,
                                                             engine::callback<> in_on_click) {
    // The frame must stay the one WAREHOUSE_GRID names, since the grid takes its cell size from
    // there.
    return bag_contents(in_kind, in_atlas, "slot_warehouse", std::move(in_on_click),
                        unless_dragged(engine::callback<>{this, [] { request_bag_sell_all(); }}));
}

bool list::select(cell_holder* in_cell, bool in_is_touch) {
    return select_cell(
        *this, in_cell, in_is_touch, [](const stat_obj_info&) { return false; },
        [](const stat_obj_info& in_item) {
            // The number is the warehouse's, and a bag piece may carry the same one, so the state
            // goes with it.
            logic::equipment::equipment_manager::getInstance().dispatch_touch(
                in_item.inventory_index(), logic::equipment::equipment_enum::EQUIP_STATE_WAREHOUSE);
        });
}

bool list::make(engine::texture_atlas* in_atlas, const grid_make_data* in_data) {
    if (!in_data) return false;
    // As in the bag, the stored pieces are gathered once the grid has been reset.
    fill_grid(
        *this, in_atlas,
        [type = in_data->type] {
            return list_store_pieces(
                logic::warehouse::warehouse_info_manager::getInstance(), type, [](const stat_obj_info& in_piece) {
                    return !logic::equipment::equipment_enum::is_croong_hammer(in_piece.obj_index());
                });
        },
        in_data->need_restore_pos, false);
    return true;
}

} // namespace warehouse::list

} // namespace packbound::contents::character_manage::inventory::inven
