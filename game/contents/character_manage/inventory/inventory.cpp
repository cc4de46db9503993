#include "game/contents/character_manage/inventory/inventory.h"

#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/inventory/inven/panels.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/warehouse/warehouse_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage::inventory {

namespace {

using logic::equipment::equipment_enum;
using logic::equipment::equipment_manager;
using logic::warehouse::warehouse_manager;

/// The hero of the set in use; a piece goes to the slot of its own type.
wearer hero() {
    return {.unit_type = obj::unit_enum::UNIT_TYPE_HERO,
            .unit_index = static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index())};
}

/// A panel stands and it is the bag; with the warehouse panel the part is in warehouse mode.
bool is_bag(const inven::inven_abstract* in_panel) {
    return in_panel && !dynamic_cast<const inven::warehouse::warehouse*>(in_panel);
}

} // namespace

inventory::inventory(engine::texture_atlas* in_atlas) : manage_part_abstract(-1, in_atlas), atlas_(in_atlas) {
    set_type(character_manage::TYPE_INVENTORY);
    // The info panel and the bag panels find their own places on the same sheet.
    info_ = add_child(engine::make<info::info_equipment>(atlas_));
    slot_ = add_child(engine::make<slot::slot_list>(atlas_));
}

bool inventory::add_event() {
    if (!manage_part_abstract::add_event()) return false;
    equipment_manager& pieces = equipment_manager::getInstance();
    pieces.add_event_listener(equipment_manager::EVENT_TOUCH, this, &inventory::onTouchInventory);
    pieces.add_event_listener(equipment_manager::EVENT_EQUIP, this, &inventory::onEquipEquipment);
    pieces.add_event_listener(equipment_manager::EVENT_SELL, this, &inventory::on_piece_gone);
    warehouse_manager::getInstance().add_event_listener(warehouse_manager::EVENT_TRANSFER, this,
                                                        &inventory::on_piece_gone);
    return true;
}

bool inventory::remove_event() {
    if (!manage_part_abstract::remove_event()) return false;
    equipment_manager::getInstance().remove_event_listeners(this);
    warehouse_manager::getInstance().remove_event_listeners(this);
    return true;
}

void inventory::show() {
    manage_part_abstract::show();
    open_mode(true);
    reset();
    // The panel stays as it was, unless a pet's part sold or stored its piece meanwhile: a panel left on it would
    // act on a record that is gone.
    const equipment_info* const shown = info_->piece_.get();
    if (shown && logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
                     shown->inventory_index()) != shown)
        info_->hide();
}

void inventory::hide() {
    manage_part_abstract::hide();
    if (!panel_) return;
    panel_->remove_event_listener(inven::inven_abstract::EVENT_CHANGE_MODE, this, &inventory::on_change_mode);
    panel_->hide();
}

void inventory::on_dispose() {
    remove_event();
    file_loader_one_by_one::getInstance().reset_category(CATEGORY);
    panel_.dispose_and_reset();
    info_.dispose_and_reset();
    slot_.dispose_and_reset();
    manage_part_abstract::on_dispose();
}

void inventory::open_mode(bool in_is_bag) {
    const bool is_fresh = !panel_ || is_bag(panel_) != in_is_bag;
    if (is_fresh) {
        // The panel that goes forgets its listeners as it is disposed.
        panel_.dispose_and_reset();
        panel_ = in_is_bag ? engine::ref<inven::inven_abstract>(
                                 engine::make<inven::equipment::equipment>(atlas_, obj::unit_enum::UNIT_TYPE_HERO))
                           : engine::ref<inven::inven_abstract>(
                                 engine::make<inven::warehouse::warehouse>(atlas_, obj::unit_enum::UNIT_TYPE_HERO));
        add_child_at(panel_, 0);
        panel_->init_list();
    }
    panel_->show();
    panel_->refresh_count();
    panel_->list_unselect();
    panel_->add_event_listener(inven::inven_abstract::EVENT_CHANGE_MODE, this, &inventory::on_change_mode);
    const wearer unit = hero();
    panel_->set_unit_info(unit.unit_type, unit.unit_index, unit.equipment_type);
    if (!is_fresh) {
        panel_->refresh_list(false);
        return;
    }
    panel_->reset_tab(equipment_enum::TYPE_WEAPON);
    info_->hide();
    slot_->unselect();
}

void inventory::on_change_mode() {
    open_mode(!is_bag(panel_));
    warehouse_manager::getInstance().show_enter_notice(!is_bag(panel_));
}

bool inventory::reset() {
    // The slots change only through this part's own equips, which redraw them; the first show draws them once, and
    // only the first, even when the set in use is not known then.
    if (did_reset_) return false;
    did_reset_ = true;
    if (!obj::outfit::current_row() || !obj::outfit::current_info()) return false;
    slot_->unselect();
    slot_->refresh(obj::outfit::current_info());
    return true;
}

void inventory::onTouchInventory(int in_inventory_index, unsigned in_equip_state) {
    const bool is_worn = in_equip_state == equipment_enum::EQUIP_STATE_EQUIPPED;
    const unsigned state = is_worn          ? equipment_enum::EQUIP_STATE_EQUIPPED
                           : is_bag(panel_) ? equipment_enum::EQUIP_STATE_INVENTORY
                                            : equipment_enum::EQUIP_STATE_WAREHOUSE;
    const wearer unit = hero();
    info_->set_info(unit.unit_type, unit.unit_index, in_inventory_index, unit.equipment_type, state);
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
    const wearer unit = hero();
    if (in_inventory_index < 0) {
        // In the warehouse the panel goes and the selections stay; in the bag the piece comes back into the grid.
        if (!is_bag(panel_)) return info_->hide();
        const equipment_info* const shown = info_->piece_.get();
        const int shown_index = shown ? shown->inventory_index() : -1;
        // After a sale the panel has forgotten its piece and stays hidden.
        if (shown) {
            info_->set_info(unit.unit_type, unit.unit_index, shown_index, unit.equipment_type,
                            equipment_enum::EQUIP_STATE_INVENTORY);
            info_->show();
        }
        slot_->unselect();
        if (!panel_->list_select(shown_index)) panel_->list_unselect();
        return;
    }
    info_->set_info(unit.unit_type, unit.unit_index, in_inventory_index, unit.equipment_type,
                    equipment_enum::EQUIP_STATE_EQUIPPED);
    info_->show();
    panel_->list_unselect();
    slot_->select_using_type(in_slot);
}

void inventory::on_piece_gone() {
    info_->hide();
    panel_->refresh();
}

} // namespace packbound::contents::character_manage::inventory
