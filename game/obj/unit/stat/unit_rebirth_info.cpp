/*
 * Merges the stats of rebirth pieces into one running list and counts their points towards a
 * limit. All checks come before the first change, so a refused piece leaves the record as it was.
 */
#include "game/obj/unit/stat/unit_rebirth_info.h"

#include <algorithm>

#include "game/conf.h"
#include "game/logic/log/log.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info_manager.h"

namespace packbound::obj {

using logic::rebirth_piece_use::rebirth_piece_use_info_manager;

namespace {
constexpr int MAX_POINT = 100;
}

bool unit_rebirth_info::stat_add(const logic::rebirth_piece_use::rebirth_piece_use_info* in_piece, bool in_force) {
    if (!in_piece) return false;
    if (!in_force && !rebirth_piece_use_info_manager::getInstance().get_info_using_index(in_piece->index()))
        return false;
    // Compares with the points still free: at 95 a piece of 5 is taken and one of 6 refused.
    if (in_piece->point() > MAX_POINT - point || in_piece->stat_vec().empty()) return false;

    for (const stat_data& gain : in_piece->stat_vec()) {
        // Searched anew for each gain, so two gains of one stat within the same piece also share
        // an entry.
        const auto known = std::find_if(stat_vec_.begin(), stat_vec_.end(),
                                        [&](const stat_data& in_stat) { return in_stat.index() == gain.index(); });
        if (known == stat_vec_.end())
            stat_vec_.push_back(gain);
        else
            known->value(known->value() + gain.value());
        if (conf::is_debug())
            logic::log::log::getInstance().print_trace("unit_rebirth_info", "stat " + std::to_string(gain.index()) +
                                                                                " + " + std::to_string(gain.value()));
    }
    point += in_piece->point();
    return true;
}

} // namespace packbound::obj
