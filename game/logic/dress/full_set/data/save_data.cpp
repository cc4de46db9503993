/*
 * Stores and restores the owned full sets together with the index of the one in use, as one object
 * with two keys.
 */
#include "game/logic/dress/full_set/data/save_data.h"

#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"

namespace packbound::logic::dress::full_set::data {

engine::json save_data::make_info_obj() {
    return engine::json::object({{"h_i", full_set_info_manager::getInstance().save()},
                                 {"c_f", full_set_manager::getInstance().current_full_set_index()}});
}

bool save_data::set_info(const engine::json& in_info) {
    if (in_info.is_null()) return false;
    // The sets are read before the choice, because a set that is not in the list yet cannot be
    // chosen.
    full_set_info_manager::getInstance().load(in_info["h_i"]);
    // Neither saves nor reports to the server, as the value has just come from the save; listeners
    // are still told.
    full_set_manager::getInstance().set_current_full_set(in_info["c_f"].as_int(), false, true, false);
    return true;
}

} // namespace packbound::logic::dress::full_set::data
