/*
 * Keeps its own copies of pieces under a capacity limit and saves only the record of the type that
 * changed. One flag decides whether the client's save may still be read: the first local load or a
 * server's list uses it up.
 */
#include "game/logic/warehouse/warehouse_info_manager.h"

#include <utility>

#include "game/logic/stat_obj/stat_obj_enum.h"

namespace packbound::logic::warehouse {

int warehouse_info_manager::add_item(const equipment::info::equipment_info* in_item) {
    if (!in_item || is_max()) return -1;
    const auto piece =
        engine::make<equipment::info::equipment_info>(lowest_free_index(*this), in_item->equipment_index());
    piece->clone(*in_item);
    if (!can_hold(*this, piece->equipment_index()) || !push(*this, piece)) return -1;
    last_push_info_ = piece;
    save_to_client(piece->type());
    return piece->inventory_index();
}

bool warehouse_info_manager::is_max() const { return total_size() >= stat_obj::stat_obj_enum::WAREHOUSE_COUNT_MAX; }

bool warehouse_info_manager::load_from_client() {
    // The flag is set before the load is tried, so a failed load is not repeated either.
    return !std::exchange(did_load_from_save_data_, true) && equipment_store::load_from_client();
}

bool warehouse_info_manager::load_info_from_server(const network::reply& in_reply) {
    did_load_from_save_data_ = true;
    return equipment_store::load_info_from_server(in_reply);
}

} // namespace packbound::logic::warehouse
