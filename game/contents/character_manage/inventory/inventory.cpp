#include "game/contents/character_manage/inventory/inventory.h"

#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/inventory/inven/panels.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage::inventory {

using logic::equipment::equipment_enum;
using logic::equipment::equipment_manager;

inventory::inventory(engine::texture_atlas* in_atlas) : gear_part_of(character_manage::TYPE_INVENTORY, in_atlas) {}

void inventory::init(engine::texture_atlas* in_atlas) {
    gear_part_of::init(in_atlas);
    slot_ = add_child(engine::make<slot::slot_list>(atlas_));
}

void inventory::release_own() { slot_.dispose_and_reset(); }

void inventory::show() {
    gear_part_of::show();
    reset();
    // The panel stays as it was, unless a pet's part sold or stored its piece meanwhile: a panel left on it would
    // act on a record that is gone.
    const equipment_info* const shown = shown_piece();
    if (shown && logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
                     shown->inventory_index()) != shown)
        info_->hide();
}

bool inventory::reset() {
    // The slots change only through this part's own equips, which redraw them; the first show draws them once.
    if (did_reset_ || !obj::outfit::current_row() || !obj::outfit::current_info()) return false;
    did_reset_ = true;
    slot_->unselect();
    slot_->refresh(obj::outfit::current_info());
    return true;
}

engine::ref<inven::inven_abstract> inventory::make_bag() const {
    return engine::make<inven::equipment::equipment>(atlas_, obj::unit_enum::UNIT_TYPE_HERO);
}

wearer inventory::target() const {
    return {.unit_type = obj::unit_enum::UNIT_TYPE_HERO,
            .unit_index = static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index())};
}

void inventory::on_fresh_panel() {
    panel_->reset_tab(equipment_enum::TYPE_WEAPON);
    hide_info();
    slot_->unselect();
}

void inventory::onTouchInventory(int in_inventory_index, unsigned in_equip_state) {
    const bool is_worn = in_equip_state == equipment_enum::EQUIP_STATE_EQUIPPED;
    const unsigned state = is_worn ? equipment_enum::EQUIP_STATE_EQUIPPED : loose_state();
    const wearer hero = target();
    info_->set_info(hero.unit_type, hero.unit_index, in_inventory_index, hero.equipment_type, state);
    info_->show();
    // A worn piece has no cell: the warehouse numbers its own pieces apart, so one may carry the worn piece's number.
    if (is_worn) {
        panel_->list_unselect();
        return;
    }
    slot_->unselect();
    if (!panel_->list_select(in_inventory_index)) panel_->list_unselect();
}

void inventory::onEquipEquipment(unsigned in_slot, int in_inventory_index) {
    const auto* const record = obj::outfit::current_info();
    if (!record) return;
    slot_->refresh(record);
    panel_->refresh_list(true);
    const wearer hero = target();
    if (in_inventory_index < 0) {
        // In the warehouse the panel goes and the selections stay; in the bag the piece comes back into the grid.
        if (!is_bag_mode()) return hide_info();
        const equipment_info* const shown = shown_piece();
        const int shown_index = shown ? shown->inventory_index() : -1;
        // After a sale the panel has forgotten its piece and stays hidden.
        if (shown) {
            info_->set_info(hero.unit_type, hero.unit_index, shown_index, hero.equipment_type,
                            equipment_enum::EQUIP_STATE_INVENTORY);
            info_->show();
        }
        slot_->unselect();
        if (!panel_->list_select(shown_index)) panel_->list_unselect();
        return;
    }
    info_->set_info(hero.unit_type, hero.unit_index, in_inventory_index, hero.equipment_type,
                    equipment_enum::EQUIP_STATE_EQUIPPED);
    info_->show();
    panel_->list_unselect();
    slot_->select_using_type(in_slot);
}

} // namespace packbound::contents::character_manage::inventory
