/*
 * Keeps the indices of collected notes in the order they came and converts them to and from json.
 * push_data is the one way into the list, for load as well, so stored data passes the same checks
 * for negative and repeated indices as a new note.
 */
#include "game/logic/story_note/story_note_data_manager.h"

#include <algorithm>

#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/story_note/data/save_data.h"
#include "game/logic/story_note/story_note_connect_manager.h"

namespace packbound::logic::story_note {

bool story_note_data_manager::push_data(int in_index, bool in_need_save, bool in_need_server) {
    // The set itself, not is_exist: a test build would refuse every note.
    if (in_index < 0 || std::find(item_vec_.begin(), item_vec_.end(), in_index) != item_vec_.end()) return false;
    // Added before the save below, so that the list is complete when it is written.
    item_vec_.push_back(in_index);
    if (in_need_save) {
        data::save_data::getInstance().save();
        sync_saves();
    }
    if (in_need_server && Session::getInstance().did_login()) story_note_connect_manager::getInstance().add(in_index);
    return true;
}

bool story_note_data_manager::is_exist(int in_index) const {
    // A test build answers true for any index, even one that item_vec_ does not hold.
    return conf::is_test() || std::find(item_vec_.begin(), item_vec_.end(), in_index) != item_vec_.end();
}

void story_note_data_manager::reset(bool in_need_save) {
    item_vec_.clear();
    if (in_need_save) data::save_data::getInstance().save();
}

bool story_note_data_manager::load(const engine::json& in_obj) {
    // Returns before the clear, so null leaves the collected notes in place.
    if (in_obj.is_null()) return false;
    item_vec_.clear();
    // Both flags are off, so loading neither writes the record back nor reports old notes again.
    // An entry that falls back to -1 is refused by push_data and dropped.
    for (const engine::json* index : in_obj.values()) push_data(index->as_int(-1), false, false);
    return true;
}

engine::json story_note_data_manager::save() const {
    engine::json saved;
    // The keys are positions and the values are note indices: notes 4 and then 0 are stored as 0
    // to 4 and 1 to 0.
    for (int position = 0; position < std::ssize(item_vec_); ++position) saved.set(position, item_vec_[position]);
    return saved;
}

} // namespace packbound::logic::story_note
