#pragma once

#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/inventory/inven/panels.h"
#include "game/contents/character_manage/inventory/inventory.h"
#include "game/contents/character_manage_pvp/inventory/info/info_equipment.h"

namespace packbound::contents::character_manage_pvp::inventory {

namespace slot {

/// One duel slot: "btn_type1" with the outline of its type under the piece it holds.
class slot : public character_manage::inventory::slot::slot {
public:
    /// The outline of its type stands at that type's own offset on the tile.
    slot(const engine::texture_atlas* in_atlas, int in_type, const engine::rect& in_box, std::string_view in_outline,
         bool in_empty_takes_touch);

    /// The piece's place in the bag, -1 while empty.
    int inventory_index() const override { return item() ? item()->inventory_index() : -1; }
    /// Only the piece's picture takes the touch, and an empty slot keeps its picture's place; the tile's rim
    /// swallows touches.
    engine::display_object* touch_target() override;

private:
    engine::ref<engine::image> picture_place_;
};

/// The duel slots: "btn_type1" tiles 124 apart in the middle of the strip, or three 126 apart, moved 57 to the right
/// of where the four begin. They may be chosen while they are empty.
class slot_list : public character_manage::inventory::slot::slot_list {
public:
    slot_list(const engine::texture_atlas* in_atlas, const engine::rect& in_strip, bool in_has_armor);
};

} // namespace slot

namespace inven::equipment {

/// The bag's grid: six cells to a row, with no sell-all cell.
namespace list {

/// One cell of the grid, 104 x 103.
class list_item : public character_manage::item_grid::cell_holder {
public:
    using cell_holder::cell_holder;
};

class list : public character_manage::item_grid {
public:
    using item_grid::item_grid;

protected:
    engine::ref<cell_holder> new_item(engine::point in_size) override { return engine::make<list_item>(this, in_size); }
};

} // namespace list

/// The duel loadout's bag: the pieces that no duel loadout holds, with neither selling nor the warehouse.
class equipment : public character_manage::inventory::inven::equipment::equipment {
public:
    equipment(engine::texture_atlas* in_atlas, const character_manage::inventory::inven::inven_layout& in_layout)
        : character_manage::inventory::inven::equipment::equipment(in_atlas, in_layout, obj::unit_enum::UNIT_TYPE_HERO,
                                                                   true) {}

protected:
    engine::ref<character_manage::item_grid> make_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                                       character_manage::grid_options in_options) const override {
        return engine::make<list::list>(in_atlas, in_box, std::move(in_options));
    }
};

} // namespace inven::equipment

/// The duel loadout editor's equipment part: the duel slots, the bag and the touched piece, all on the duel
/// loadout of the full set in use.
class inventory : public character_manage::inventory::inventory {
public:
    static constexpr const char* CATEGORY = "inventory";
    static constexpr int TYPE = character_manage::character_manage::TYPE_INVENTORY;

    /// Fills the editor's frame.
    explicit inventory(engine::texture_atlas* in_atlas);

    /// Listens and shows, opens the bag, then draws the slots the first time. The editor has nothing else that sells
    /// or stores, so the piece's panel stays as it was left.
    void show() override;

private:
    /// The panel shows the piece, and stays up with what it showed when there is none by that index.
    void show_equipment(int in_inventory_index, bool in_is_equipped);
    void onTouchInventory(int in_inventory_index, unsigned in_equip_state) override;
    void onEquipEquipment(unsigned in_slot, int in_inventory_index) override;
    engine::ref<character_manage::inventory::slot::slot_list> make_slots(bool in_has_armor) const override;
    void add_info() override;
    void hide_info() override { info_equipment_->hide(); }
    engine::ref<character_manage::inventory::inven::inven_abstract> make_bag() const override;

    engine::ref<info::info_equipment> info_equipment_;
};

} // namespace packbound::contents::character_manage_pvp::inventory
