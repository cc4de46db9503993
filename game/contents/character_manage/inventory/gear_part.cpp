/*
 * Runs an equipment part whose store panel is either the bag or the warehouse, beside one info
 * panel that init makes once. A show opens the bag through open_mode, which builds a new store
 * panel or reuses the standing one, and the change button's event leads back into open_mode with
 * the other store. No mode flag is kept: the mode is read from the dynamic type of panel_. Sales
 * and warehouse transfers end in one handler that hides the info panel and refreshes the store,
 * while touches and equips go to the handlers of the part's own kind.
 */
#include "game/contents/character_manage/inventory/gear_part.h"

#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/contents/character_manage/inventory/inven/panels.h"
#include "game/contents/character_manage/pet_inventory/pet_inventory.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/warehouse/warehouse_info_manager.h"
#include "game/logic/warehouse/warehouse_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/ui/common/list_obj.h"

namespace packbound::contents::character_manage {
namespace {

using logic::equipment::equipment_enum;
using logic::equipment::equipment_manager;
using logic::warehouse::warehouse_manager;

constexpr double SLOT_PADDING = 6;

} // namespace

engine::rect gear_slot_strip(const engine::texture_atlas* in_atlas) {
    const engine::rect strip = inventory::inven::equipment_sheet(in_atlas).strip;
    // The padding comes off both sides and the height stays: a strip at x 10 and 300 wide gives
    // slots from x 16 over a width of 288.
    return {strip.x + SLOT_PADDING, strip.y, strip.width - 2 * SLOT_PADDING, strip.height};
}

template <class Fields> void gear_part_of<Fields>::init(engine::texture_atlas* /*in_atlas*/) {
    // The info panel and the bag panels find their own places on the same sheet.
    info_ = add_child(engine::make<inventory::info::info_equipment>(atlas_));
}

template <class Fields> void gear_part_of<Fields>::on_dispose() {
    remove_event();
    file_loader_one_by_one::getInstance().reset_category(item_cell::CATEGORY);
    // The listener has to go while panel_ still points at the panel, since the next line empties
    // the reference.
    stop_hearing_panel();
    panel_.dispose_and_reset();
    info_.dispose_and_reset();
    release_own();
    manage_part_abstract::on_dispose();
}

template <class Fields> bool gear_part_of<Fields>::add_event() {
    // When the base refuses, no listener is added and the refusal is passed on.
    if (!manage_part_abstract::add_event()) return false;
    add_listeners();
    return true;
}

template <class Fields> void gear_part_of<Fields>::add_listeners() {
    equipment_manager& pieces = equipment_manager::getInstance();
    listen(pieces, equipment_manager::EVENT_TOUCH, this, &gear_part_of::onTouchInventory);
    listen(pieces, equipment_manager::EVENT_EQUIP, this, &gear_part_of::onEquipEquipment);
    listen(pieces, equipment_manager::EVENT_SELL, this, &gear_part_of::on_piece_gone);
    listen(warehouse_manager::getInstance(), warehouse_manager::EVENT_TRANSFER, this, &gear_part_of::on_piece_gone);
}

template <class Fields> void gear_part_of<Fields>::show() {
    manage_part_abstract::show();
    reset_inven();
}

template <class Fields> void gear_part_of<Fields>::hide() {
    manage_part_abstract::hide();
    if (!panel_) return;
    panel_->remove_event_listener(inventory::inven::inven_abstract::EVENT_CHANGE_MODE, this,
                                  &gear_part_of::on_change_mode);
    // The panel is hidden but kept, so the next show can reuse it if it is the bag. A kept
    // warehouse is replaced then, because a show asks for the bag.
    panel_->hide();
}

template <class Fields> void gear_part_of<Fields>::open_mode(bool in_is_bag) {
    // Fresh means there is no panel yet or the standing one is the other store. Bag standing and
    // bag asked for reuses it; warehouse standing and bag asked for replaces it.
    const bool is_fresh = !panel_ || is_bag_mode() != in_is_bag;
    if (is_fresh) {
        stop_hearing_panel();
        panel_.dispose_and_reset();
        panel_ = in_is_bag ? make_bag()
                           : engine::ref<inventory::inven::inven_abstract>(
                                 engine::make<inventory::inven::warehouse::warehouse>(atlas_, target().unit_type));
        // Index 0 puts the store ahead of the info panel in the child order, although the info
        // panel was added earlier. The lists are built only after this.
        add_child_at(panel_, 0);
        init_lists(*panel_);
    }
    panel_->show();
    panel_->refresh_count();
    panel_->list_unselect();
    panel_->add_event_listener(inventory::inven::inven_abstract::EVENT_CHANGE_MODE, this,
                               &gear_part_of::on_change_mode);
    // The panel learns whose slot it serves before the list is rebuilt or the first tab is
    // selected below.
    panel_->set_unit_info(target().unit_type, target().unit_index, target().equipment_type);
    if (is_fresh)
        on_fresh_panel();
    else
        panel_->refresh_list(false);
}

template <class Fields> void gear_part_of<Fields>::stop_hearing_panel() {
    if (panel_)
        panel_->remove_event_listener(inventory::inven::inven_abstract::EVENT_CHANGE_MODE, this,
                                      &gear_part_of::on_change_mode);
}

template <class Fields> void gear_part_of<Fields>::on_change_mode() {
    leave_mode();
    // The argument is worked out before the swap and names the other store. The notice below asks
    // again after the swap, so it gets true when the warehouse has just opened.
    open_mode(!is_bag_mode());
    warehouse_manager::getInstance().show_enter_notice(!is_bag_mode());
}

template <class Fields> void gear_part_of<Fields>::on_piece_gone() {
    info_->hide();
    panel_->refresh();
}

template <class Fields> bool gear_part_of<Fields>::is_bag_mode() const {
    return panel_ && !dynamic_cast<const inventory::inven::warehouse::warehouse*>(panel_.get());
}

template <class Fields> unsigned gear_part_of<Fields>::loose_state() const {
    // Without a panel is_bag_mode is false, so the answer is then the warehouse state.
    return is_bag_mode() ? equipment_enum::EQUIP_STATE_INVENTORY : equipment_enum::EQUIP_STATE_WAREHOUSE;
}

template <class Fields>
equipment_info* gear_part_of<Fields>::find_piece(int in_inventory_index, unsigned in_equip_state) const {
    // Worn pieces are looked up in the same manager as those in the bag; only the warehouse state
    // leads to the other one.
    if (in_equip_state == equipment_enum::EQUIP_STATE_WAREHOUSE)
        return logic::warehouse::warehouse_info_manager::getInstance().get_item_using_inventory_index(
            in_inventory_index);
    return logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
        in_inventory_index);
}

template <class Fields>
void gear_part_of<Fields>::show_piece(equipment_info* in_piece, unsigned in_equip_state, unsigned in_equipment_type) {
    const wearer unit = target();
    // Only the index is handed on, and set_info looks the record up again in the store that the
    // state names. The state must therefore match the store the piece came from.
    if (in_piece && info_->set_info(unit.unit_type, unit.unit_index, in_piece->inventory_index(), in_equipment_type,
                                    in_equip_state))
        info_->show();
    else
        info_->hide();
}

// The member definitions stand in this source file, so each kind of fields needs its own
// instantiation here to link.
template class gear_part_of<pet_inventory::pet_inventory_fields>;

} // namespace packbound::contents::character_manage
