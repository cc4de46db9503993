/*
 * Stores the state of two managers in one save block, under "n_i" and "c_i"; set_info and
 * make_info_obj have to agree on these keys.
 */
#include "game/logic/equipment/data/save_data.h"

#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"

namespace packbound::logic::equipment::data {

using equipment_card::equipment_card_info_manager;

bool save_data_etc::set_info(const engine::json& in_info) {
    // A null block leaves both managers as they are.
    if (in_info.is_null()) return false;
    equipment_manager::getInstance().load(in_info["n_i"]);
    equipment_card_info_manager::getInstance().load_info(in_info["c_i"]);
    return true;
}

engine::json save_data_etc::make_info_obj() {
    return engine::json::object({{"n_i", equipment_manager::getInstance().save()},
                                 {"c_i", equipment_card_info_manager::getInstance().save_info()}});
}

} // namespace packbound::logic::equipment::data
