/*
 * Moves a piece by adding it to the other store first and removing the source only once the new
 * place has an index, so a refusal leaves the source where it was. Both directions end alike:
 * listeners hear of the transfer, then the connect manager gets the old and the new index, and its
 * answer is ignored.
 */
#include "game/logic/warehouse/warehouse_manager.h"

#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/warehouse/warehouse_connect_manager.h"
#include "game/logic/warehouse/warehouse_info_manager.h"

namespace packbound::logic::warehouse {

using equipment::equipment_enum;
using equipment::info::equipment_info_manager;

int warehouse_manager::move_to_warehouse(int in_inventory_index) {
    equipment_info_manager& inventory = equipment_info_manager::getInstance();
    const auto* piece = inventory.get_item_using_inventory_index(in_inventory_index);
    if (!piece) return equipment_enum::ERROR_CODE_NULL;
    if (piece->is_lock()) return equipment_enum::ERROR_CODE_LOCK;
    if (equipment::equipment_manager::getInstance().is_equipped_using_info(piece))
        return equipment_enum::ERROR_CODE_EQUIPPED;

    const int index = warehouse_info_manager::getInstance().add_item(piece);
    // A full warehouse gives the same code as a missing piece, so callers cannot tell the two
    // apart.
    if (index < 0) return equipment_enum::ERROR_CODE_NULL;
    // From here on `piece` must not be used, since the removal may end its life.
    inventory.remove_item(in_inventory_index, true);
    dispatch_transfer();
    warehouse_connect_manager::getInstance().warehouse_from_equipment(in_inventory_index, index);
    return index;
}

int warehouse_manager::move_to_equipment(int in_inventory_index) {
    warehouse_info_manager& stored = warehouse_info_manager::getInstance();
    const auto* piece = stored.get_item_using_inventory_index(in_inventory_index);
    // No lock or equipped test is made in this direction.
    if (!piece) return equipment_enum::ERROR_CODE_NULL;
    const int index = equipment_info_manager::getInstance().add_item(piece, -1, 0, false, true);
    if (index < 0) return equipment_enum::ERROR_CODE_NULL;
    stored.remove_item(in_inventory_index, true);
    // Sent after both stores have changed, so listeners find the piece in one place only.
    dispatch_transfer();
    warehouse_connect_manager::getInstance().warehouse_to_equipment(in_inventory_index, index);
    return index;
}

bool warehouse_manager::show_enter_notice(bool in_is_in_warehouse) const {
    notice_manager::getInstance().show_notice(
        lang_text(in_is_in_warehouse ? lang_enum::TXT_MOVE_WAREHOUSE : lang_enum::TXT_MOVE_INVEN));
    return true;
}

} // namespace packbound::logic::warehouse
