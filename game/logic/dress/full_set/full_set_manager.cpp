/*
 * Keeps the index of the full set in use and switches it. Each switch runs through one method,
 * which checks the set, refreshes the hero's stats and then saves and announces as asked. The set
 * itself is looked up in the info manager on demand, so no pointer goes stale when the list is
 * reloaded.
 */
#include "game/logic/dress/full_set/full_set_manager.h"

#include "game/logic/Session.h"
#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/dress/full_set/data/save_data.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/obj/hero/logic/hero_manager.h"

namespace packbound::logic::dress::full_set {

full_set_info* full_set_manager::current_full_set_info() const {
    return full_set_info_manager::getInstance().get_item(current_full_set_index_);
}

bool full_set_manager::set_current_full_set(int in_index, bool in_need_save, bool in_need_dispatch,
                                            bool in_need_send_server) {
    // The range is tested before the cast, since -1 as unsigned would be a huge number. With
    // TYPE_END at 1, index 0 is the only one in range.
    if (in_index < 0 || in_index >= full_set_enum::TYPE_END ||
        !full_set_info_manager::getInstance().get_item(in_index) ||
        static_cast<unsigned>(in_index) == current_full_set_index_)
        return false;
    current_full_set_index_ = static_cast<unsigned>(in_index);
    // The index must be changed before this, as the stats are those of the set in use.
    obj::hero_manager::getInstance().refresh_stat(nullptr, false);
    // A save asked for along with a server report is made here only while logged out; without the
    // report it is made in either case.
    if (in_need_save && !(in_need_send_server && Session::getInstance().did_login()))
        data::save_data::getInstance().save();
    if (in_need_dispatch) dispatch_refresh(in_index);
    return true;
}

bool full_set_manager::change_use(int in_offset) {
    const int next = get_next_using_full_set_index(static_cast<int>(current_full_set_index_), in_offset);
    if (next < 0) return false;
    set_current_full_set(next, true, true, true);
    return true;
}

// Steps through list positions, not indices, and wraps at both ends. With three sets, +1 from
// position 2 gives 3 and becomes 0, while -1 from position 0 becomes 2. With one set the step
// wraps back to the start, which gives -1.
int full_set_manager::get_next_using_full_set_index(int in_index, int in_offset) const {
    const full_set_info_manager& owned = full_set_info_manager::getInstance();
    const int start = owned.get_vec_index(in_index);
    if (start < 0) return -1;
    int position = start + in_offset;
    if (position < 0) position = owned.item_length() - 1;
    if (position >= owned.item_length()) position = 0;
    return position == start ? -1 : owned.item_vec()[position]->index();
}

bool full_set_manager::dispatch_refresh(int in_index, bool in_check_current) {
    if (in_check_current && (in_index < 0 || static_cast<unsigned>(in_index) != current_full_set_index_)) return false;
    dispatch_event(EVENT_REFRESH, in_index);
    return true;
}

std::string full_set_manager::str_name(int in_index) const {
    const data::full_set_data* row = data::local_data::getInstance().get_data_using_index(in_index);
    return row ? row->name() : std::string();
}

} // namespace packbound::logic::dress::full_set
