/*
 * Changes the ingredient holdings, saves them and tells listeners. A gain or a use first alters
 * the holdings, then saves, then sends EVENT_REFRESH, so a listener finds the new count in place.
 */
#include "game/logic/ingredient/ingredient_info_manager.h"

#include "game/logic/ingredient/data/save_data.h"
#include "game/logic/ingredient/ingredient_connect_manager.h"

namespace packbound::logic::ingredient {

bool ingredient_info_manager::take_item(int in_type, int in_count, bool in_need_save, bool in_need_send_server) {
    if (in_count < 1) return false;
    // A type not held yet starts at 0, so its whole count comes from the add below.
    if (!holdings_.get_info(in_type)) holdings_.append(in_type, 0);
    if (in_need_send_server) ingredient_connect_manager::getInstance().add(in_type, in_count);
    if (!holdings_.add(in_type, in_count)) return false;
    // Without this save the gain stays in memory until a later one, such as that of use_item.
    if (in_need_save) data::save_data::getInstance().save();
    dispatch_event(EVENT_REFRESH, in_type);
    return true;
}

bool ingredient_info_manager::use_item(int in_type, int in_count) {
    if (!holdings_.use(in_type, in_count)) return false;
    data::save_data::getInstance().save();
    dispatch_event(EVENT_REFRESH, in_type);
    return true;
}

bool ingredient_info_manager::reset() {
    holdings_.clear();
    data::save_data::getInstance().save();
    return true;
}

void ingredient_info_manager::load_info_from_server(const network::reply& in_reply) {
    holdings_.load_from_server(in_reply);
    data::save_data::getInstance().save();
}

} // namespace packbound::logic::ingredient
