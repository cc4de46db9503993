#pragma once

#include <vector>

#include "game/obj/unit/stat/stat_data.h"

namespace packbound::logic::rebirth_piece_use {
class rebirth_piece_use_info;
}

namespace packbound::obj {

/// The stats that a unit gained from rebirth pieces. It is never saved: entering the game rebuilds it.
class unit_rebirth_info {
public:
    int point = 0;
    /// At most one entry per stat, in the order of first arrival.
    const std::vector<stat_data>& stat_vec() const { return stat_vec_; }

    /// Refuses a piece without stats, one that would pass 100 points and, unless forced, one that is not on record.
    bool stat_add(const logic::rebirth_piece_use::rebirth_piece_use_info* in_piece, bool in_force);
    bool reset() {
        *this = {};
        return true;
    }

private:
    std::vector<stat_data> stat_vec_;
};

} // namespace packbound::obj
