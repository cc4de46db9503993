/*
 * Keeps ids in the order in which they were first recorded and refuses repeats. Loading goes
 * through push_data too, so it applies the same checks as play does.
 */
#include "game/logic/util/id_record.h"

#include <algorithm>

#include "game/logic/save_data/save_data_manager.h"

namespace packbound::logic::util {

bool id_record::contains(int in_id) const { return std::find(ids_.begin(), ids_.end(), in_id) != ids_.end(); }

bool id_record::push_data(int in_id, bool in_need_save) {
    if (in_id < 0 || contains(in_id)) return false;
    ids_.push_back(in_id);
    if (in_need_save) {
        // The record is saved first so that the sync finds the new id.
        save_record();
        sync_saves();
    }
    return true;
}

void id_record::reset(bool in_need_save) {
    ids_.clear();
    if (in_need_save) save_record();
}

engine::json id_record::save() const {
    // Stays null until the first id is set, and load refuses null, so loading an empty set's save
    // does not clear the ids.
    engine::json saved;
    for (int position = 0; position < std::ssize(ids_); ++position) saved.set(position, ids_[position]);
    return saved;
}

bool id_record::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    ids_.clear();
    for (const engine::json* id : in_data.values()) push_data(id->as_int(-1), false);
    return true;
}

} // namespace packbound::logic::util
