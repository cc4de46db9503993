#pragma once

#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/contents/character_manage/inventory/tab/tab_list.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage {

namespace inventory::inven {

// What the bag panels of the hero and of a pet share: the bag's pieces, its counter, its grid, its touch and its
// sell-all.
/// The bag's pieces of one type that nobody wears; the duel's bag leaves out what a duel loadout holds instead.
grid_listing list_bag_pieces(int in_piece_type, bool in_is_pvp = false);
/// The bag's count, cubes included, over the shared capacity.
std::string bag_count_text();
engine::ref<item_grid> make_bag_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                     grid_options in_options);
/// Tells that a bag piece was touched.
void touch_bag_piece(const stat_obj_info& in_item);
/// The bag's sell-all cell asks the panel on show, and clicks.
void request_bag_sell_all();

} // namespace inventory::inven

namespace inventory::inven::equipment {

/// The bag as the hero sees it: the pieces that nobody wears, by type. A second touch on one equips it.
class equipment : public inven_abstract {
public:
    /// The duel loadout's bag neither sells nor leads to the warehouse.
    equipment(engine::texture_atlas* in_atlas, const inven_layout& in_layout, int in_unit_type, bool in_is_pvp = false)
        : inven_abstract(in_atlas, in_layout, in_unit_type), is_pvp_(in_is_pvp) {}
    bool init_list() override;
    /// Hands the tutorial the first cell's picture; false when that cell is empty.
    bool tuto_accessory_find() const { return grid()->tuto_accessory_find(); }

protected:
    void init() override;
    bool add_event() override;
    grid_listing listing(int in_type) const override;
    std::string count_text() const override;
    void on_select(stat_obj_info* in_item) override;
    engine::ref<item_grid> make_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                     grid_options in_options) const override;

    engine::ref<type_tab_list> make_tab_bar(const engine::texture_atlas* in_atlas, int in_unit_type,
                                            theme::color in_selected) const override {
        return engine::make<tab::tab_list>(in_atlas, in_unit_type, in_selected);
    }
    /// The bag's pieces of one type that nobody wears.
    grid_listing list_pieces_of(int in_piece_type) const;

    bool is_pvp_ = false;
    /// The duel loadout's second touch; the bag's grid equips by itself.
    void equip_pvp(stat_obj_info* in_item);
    void request_sell_all();
};

} // namespace inventory::inven::equipment

/// The stored pieces, which can only be looked at and taken back.
namespace inventory::inven::warehouse {

class warehouse : public inven_abstract {
public:
    using inven_abstract::inven_abstract;

    /// Stored pieces are numbered by the warehouse.
    bool list_select(int in_warehouse_index) override;

private:
    void init() override;
    grid_listing listing(int in_type) const override;
    std::string count_text() const override;
    void on_select(stat_obj_info* in_item) override;
    engine::ref<item_grid> make_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                     grid_options in_options) const override;
    engine::ref<type_tab_list> make_tab_bar(const engine::texture_atlas* in_atlas, int in_unit_type,
                                            theme::color in_selected) const override {
        return engine::make<tab::tab_list>(in_atlas, in_unit_type, in_selected);
    }
};

} // namespace inventory::inven::warehouse

} // namespace packbound::contents::character_manage
