#pragma once

#include <vector>

#include "game/obj/unit/stat/stat_data.h"

namespace packbound::logic::rebirth_piece_use {
class rebirth_piece_use_info;
}

namespace packbound::obj {

/// The stats that a unit gained from rebirth pieces. It is never saved: entering the game rebuilds it.
struct unit_rebirth_info {
    static constexpr int MAX_POINT = 100;

    int point = 0;
    /// At most one entry per stat, in the order of first arrival.
    std::vector<stat_data> stat_vec;

    /// Refuses a piece without stats, one that would pass MAX_POINT and, unless forced, one that is not on record.
    bool stat_add(const logic::rebirth_piece_use::rebirth_piece_use_info* in_piece, bool in_force = false);
    void reset() { *this = {}; }
};

} // namespace packbound::obj
