/*
 * Keeps a list of unique ids in the order they were recorded, and rebuilds it from the local save
 * or from a server reply. Each id enters through push_data, so negatives and duplicates are
 * dropped whatever their source.
 */
#include "game/tutorial/logic/tutorial_data_manager.h"

#include <algorithm>

#include "game/logic/Session.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/tutorial/logic/data/save_data.h"
#include "game/tutorial/logic/tutorial_connect_manager.h"

namespace packbound::tutorial {

namespace {

void save_locally() { logic::data::save_data::getInstance().save(); }

} // namespace

bool tutorial_data_manager::push_data(int in_id, bool in_need_save, bool in_need_save_server) {
    if (in_id < 0 || is_exist(in_id)) return false;
    item_vec_.push_back(in_id);
    if (in_need_save) {
        save_locally();
        sync_saves();
    }
    if (in_need_save_server && packbound::logic::Session::getInstance().did_login())
        tutorial_connect_manager::getInstance().add(in_id);
    return true;
}

bool tutorial_data_manager::is_exist(int in_id) const {
    return std::find(item_vec_.begin(), item_vec_.end(), in_id) != item_vec_.end();
}

void tutorial_data_manager::reset(bool in_need_save) {
    item_vec_.clear();
    if (in_need_save) save_locally();
}

engine::json tutorial_data_manager::save() const {
    engine::json saved;
    for (int position = 0; position < std::ssize(item_vec_); ++position) saved.set(position, item_vec_[position]);
    return saved;
}

bool tutorial_data_manager::load(const engine::json& in_obj) {
    if (in_obj.is_null()) return false;
    item_vec_.clear();
    // An entry that falls back to -1 is refused by push_data. Both flags are false, so loading
    // starts no save, sync or report.
    for (const engine::json* id : in_obj.values()) push_data(id->as_int(-1), false, false);
    return true;
}

bool tutorial_data_manager::load_info_from_server(const packbound::logic::network::reply& in_reply) {
    if (in_reply.size() == 0) return false;
    // The cleared list is not written out; the one save after the loop stores the finished result.
    // A reply of 0, 3, 5, 3 records 3 and 5.
    reset(false);
    for (std::size_t field = 1; field < in_reply.size(); ++field) push_data(in_reply.integer(field), false, false);
    save_locally();
    return true;
}

} // namespace packbound::tutorial
