#include "game/contents/character_manage/inventory/gear_part.h"

#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/contents/character_manage/inventory/inven/panels.h"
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

void gear_part::init(engine::texture_atlas* /*in_atlas*/) {
    // The info panel and the bag panels find their own places on the same sheet.
    const engine::rect strip = inventory::inven::equipment_sheet(atlas_).strip;
    slot_strip_ = {strip.x + SLOT_PADDING, strip.y, strip.width - 2 * SLOT_PADDING, strip.height};

    add_info();
}

void gear_part::on_dispose() {
    // A shown part hears the panel's change button too; a hidden one stopped hearing it as it hid.
    const bool hears_panel = is_listening();
    remove_event();
    if (drops_change_mode_first() && hears_panel) stop_hearing_panel();
    file_loader_one_by_one::getInstance().reset_category(item_cell::CATEGORY);
    if (!drops_change_mode_first()) stop_hearing_panel();
    panel_.dispose_and_reset();
    info_.dispose_and_reset();
    release_own();
    manage_part_abstract::on_dispose();
}

bool gear_part::add_event() {
    if (!manage_part_abstract::add_event()) return false;
    add_listeners();
    return true;
}

void gear_part::add_listeners() {
    equipment_manager& pieces = equipment_manager::getInstance();
    listen(pieces, equipment_manager::EVENT_TOUCH, this, &gear_part::onTouchInventory);
    listen(pieces, equipment_manager::EVENT_EQUIP, this, &gear_part::onEquipEquipment);
    listen(pieces, equipment_manager::EVENT_SELL, this, &gear_part::on_piece_gone);
    listen(warehouse_manager::getInstance(), warehouse_manager::EVENT_TRANSFER, this, &gear_part::on_piece_gone);
}

void gear_part::show() {
    manage_part_abstract::show();
    reset_inven();
}

void gear_part::hide() {
    manage_part_abstract::hide();
    if (!panel_) return;
    panel_->remove_event_listener(inventory::inven::inven_abstract::EVENT_CHANGE_MODE, this,
                                  &gear_part::on_change_mode);
    panel_->hide();
}

void gear_part::open_mode(bool in_is_bag) {
    const bool is_fresh = !panel_ || is_bag_mode() != in_is_bag;
    if (is_fresh) {
        if (unhears_replaced_panel()) stop_hearing_panel();
        panel_.dispose_and_reset();
        panel_ = in_is_bag ? make_bag()
                           : engine::ref<inventory::inven::inven_abstract>(
                                 engine::make<inventory::inven::warehouse::warehouse>(atlas_, target().unit_type));
        add_child_at(panel_, 0);
        init_lists(*panel_);
    }
    panel_->show();
    panel_->refresh_count();
    panel_->list_unselect();
    panel_->add_event_listener(inventory::inven::inven_abstract::EVENT_CHANGE_MODE, this, &gear_part::on_change_mode);
    panel_->set_unit_info(target().unit_type, target().unit_index, target().equipment_type);
    if (is_fresh)
        on_fresh_panel();
    else
        panel_->refresh_list(false);
}

void gear_part::stop_hearing_panel() {
    if (panel_)
        panel_->remove_event_listener(inventory::inven::inven_abstract::EVENT_CHANGE_MODE, this,
                                      &gear_part::on_change_mode);
}

void gear_part::on_change_mode() {
    leave_mode();
    open_mode(!is_bag_mode());
    warehouse_manager::getInstance().show_enter_notice(!is_bag_mode());
}

void gear_part::on_piece_gone() {
    hide_info();
    panel_->refresh();
}

bool gear_part::is_bag_mode() const {
    return panel_ && !dynamic_cast<const inventory::inven::warehouse::warehouse*>(panel_.get());
}

unsigned gear_part::loose_state() const {
    return is_bag_mode() ? equipment_enum::EQUIP_STATE_INVENTORY : equipment_enum::EQUIP_STATE_WAREHOUSE;
}

equipment_info* gear_part::find_piece(int in_inventory_index, unsigned in_equip_state) const {
    if (in_equip_state == equipment_enum::EQUIP_STATE_WAREHOUSE)
        return logic::warehouse::warehouse_info_manager::getInstance().get_item_using_inventory_index(
            in_inventory_index);
    return logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
        in_inventory_index);
}

void gear_part::show_piece(equipment_info* in_piece, unsigned in_equip_state, unsigned in_equipment_type) {
    const wearer unit = target();
    if (in_piece && info_->set_info(unit.unit_type, unit.unit_index, in_piece->inventory_index(), in_equipment_type,
                                    in_equip_state))
        info_->show();
    else
        info_->hide();
}

} // namespace packbound::contents::character_manage
