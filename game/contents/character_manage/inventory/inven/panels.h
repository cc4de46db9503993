#pragma once

#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/contents/character_manage/inventory/tab/tab_list.h"

namespace packbound::contents::character_manage {

namespace inventory::inven::equipment {

/// The bag as the hero sees it: the pieces that nobody wears, by type. A second touch on one equips it.
class equipment : public inven_abstract {
public:
    using inven_abstract::inven_abstract;
    /// Hands the tutorial the first cell's picture; false when that cell is empty.
    bool tuto_accessory_find() const { return grid()->tuto_accessory_find(); }
    /// The duel loadout's bag neither sells nor leads to the warehouse.
    equipment(engine::texture_atlas* in_atlas, const inven_layout& in_layout, bool in_is_pvp)
        : inven_abstract(in_atlas, in_layout), is_pvp_(in_is_pvp) {}

protected:
    void init() override;
    bool add_event() override;
    grid_listing listing(int in_type) const override;
    std::string count_text() const override;
    void on_select(stat_obj_info* in_item) override;
    engine::ref<item_grid> make_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                     grid_options in_options) const override;

    virtual std::vector<tab_entry> tabs() const;
    engine::ref<sub_tab_list> make_tab_bar(theme::color in_selected) const override {
        return engine::make<tab::tab_list>(in_selected);
    }
    /// The bag's pieces of one type that nobody wears.
    grid_listing list_pieces_of(int in_piece_type) const;

    bool is_pvp_ = false;
    /// The type of the pieces that are listed.
    virtual int piece_type() const { return tab_type(); }
    /// The duel loadout's second touch; the bag's grid equips by itself.
    void equip_pvp(stat_obj_info* in_item);
    virtual void request_sell_all();
};

} // namespace inventory::inven::equipment

namespace pet_inventory::tab {

/// A tab of a pet's bag, drawn as the bag's own.
using tab_btn = inventory::tab::tab_btn;

/// A pet's bag tabs, side by side: rings first, then cubes.
class tab_list : public inventory::tab::tab_list {
public:
    static constexpr int TAB_CUBE = 0;
    static constexpr int TAB_ACC = 1;

    using inventory::tab::tab_list::tab_list;
};

} // namespace pet_inventory::tab

/// The bag as a pet sees it: rings on one tab, and on the other the cubes, those made for that pet first.
class pet_equipment : public inventory::inven::equipment::equipment {
public:
    static constexpr int TAB_CUBE = pet_inventory::tab::tab_list::TAB_CUBE;
    static constexpr int TAB_ACC = pet_inventory::tab::tab_list::TAB_ACC;
    /// What the grid lists.
    static constexpr int LIST_TYPE_EQUIPMENT = 0;
    static constexpr int LIST_TYPE_CUBE = 1;

    using equipment::equipment;

    /// The rings' grid while it shows, else the cubes' while it shows, else -1. Before a tab is chosen both show and
    /// the rings' counts.
    int current_list_type() const;
    item_grid* grid() const override;
    /// Hands the tutorial the first accessory's picture; false without the rings' grid or when that cell is empty.
    bool tuto_accessory_find() const {
        return current_list_type() == LIST_TYPE_EQUIPMENT && first_grid()->tuto_accessory_find();
    }

private:
    void init() override;
    /// The cubes' grid, in the rings' place; false when it is there already.
    bool init_cube_list();
    void onTabSelect(int in_type) override;
    bool add_event() override;
    grid_listing listing(int in_type) const override;
    void on_select(stat_obj_info* in_item) override;
    std::vector<tab_entry> tabs() const override;
    engine::ref<sub_tab_list> make_tab_bar(theme::color in_selected) const override {
        return engine::make<pet_inventory::tab::tab_list>(in_selected);
    }
    int piece_type() const override;
    void request_sell_all() override;

    bool lists_cubes() const { return current_list_type() == LIST_TYPE_CUBE; }

    engine::ref<item_grid> cube_grid_;
};

/// The stored pieces, which can only be looked at and taken back.
namespace inventory::inven::warehouse {

class warehouse : public inven_abstract {
public:
    warehouse(engine::texture_atlas* in_atlas, const inven_layout& in_layout, int in_unit_type)
        : inven_abstract(in_atlas, in_layout), unit_type_(in_unit_type) {}

    /// Stored pieces are numbered by the warehouse.
    bool list_select(int in_warehouse_index) override;

private:
    void init() override;
    grid_listing listing(int in_type) const override;
    std::string count_text() const override;
    void on_select(stat_obj_info* in_item) override;
    engine::ref<item_grid> make_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                     grid_options in_options) const override;
    engine::ref<sub_tab_list> make_tab_bar(theme::color in_selected) const override {
        return engine::make<tab::tab_list>(in_selected);
    }

    int unit_type_;
};

} // namespace inventory::inven::warehouse

} // namespace packbound::contents::character_manage
