#pragma once

#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/contents/character_manage/inventory/tab/tab_list.h"
#include "game/logic/equipment/info/equipment_store.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage {

namespace inventory::inven {

// What the bag panels of the hero and of a pet share: the bag's pieces, its counter, its grid, its touch and its
// sell-all.
/// The bag's pieces of one type that nobody wears; the duel's bag leaves out what a duel loadout holds instead.
grid_listing list_bag_pieces(int in_piece_type, bool in_is_pvp = false);
/// A store's pieces of one type that pass the filter, in the bag's order.
grid_listing list_store_pieces(const logic::equipment::info::equipment_store& in_store, int in_type,
                               std::function<bool(const stat_obj_info&)> in_filter);
/// The bag's count, cubes included, over the shared capacity.
std::string bag_count_text();
engine::ref<item_grid> make_bag_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                     grid_options in_options, engine::container* in_panel = nullptr);
/// Tells that a bag piece was touched.
void touch_bag_piece(const stat_obj_info& in_item);
/// The bag's sell-all cell asks the panel on show, and clicks.
void request_bag_sell_all();

} // namespace inventory::inven

namespace inventory::inven::equipment {

/// The bag as the hero sees it: the pieces that nobody wears, by type. A second touch on one equips it.
class equipment : public inven_abstract {
public:
    using inven_abstract::inven_abstract;

protected:
    void init(int in_unit_type) override;

public:
    bool init_list() override;

protected:
    void init_tab(int in_unit_type, theme::color in_select_color) override;
    bool add_event() override;
    /// Stops hearing the sell-all too, which the base takes off with the panel's other listeners.
    bool remove_event() override { return inven_abstract::remove_event(); }

public:
    /// These hand over to the grid; false before it is built.
    bool set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) override;
    bool refresh_count() override;
    bool list_refresh(int in_inventory_index) override;
    bool list_select(int in_inventory_index) override;
    bool list_unselect() override;
    /// Hands the tutorial the first cell's picture; false when that cell is empty.
    bool tuto_accessory_find() const { return grid_->tuto_accessory_find(); }
};

} // namespace inventory::inven::equipment

/// The stored pieces, which can only be looked at and taken back.
namespace inventory::inven::warehouse {

class warehouse : public inven_abstract {
public:
    using inven_abstract::inven_abstract;

private:
    void init(int in_unit_type) override;

public:
    bool init_list() override;

private:
    void init_tab(int in_unit_type, theme::color in_select_color) override;

public:
    /// These hand over to the grid; false before it is built.
    bool set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) override;
    bool refresh_count() override;
    bool list_refresh(int in_inventory_index) override;
    /// Stored pieces are numbered by the warehouse.
    bool list_select(int in_warehouse_index) override;
    bool list_unselect() override;
};

} // namespace inventory::inven::warehouse

} // namespace packbound::contents::character_manage
