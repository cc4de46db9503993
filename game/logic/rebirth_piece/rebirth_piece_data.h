#pragma once

#include <map>
#include <utility>
#include <vector>

#include "game/logic/equipment/data/equipment_stat_minmax_data.h"

namespace packbound::logic::rebirth_piece {

/// The values that a stat can have on a piece of one kind and point.
struct rebirth_piece_stat_data {
    std::vector<int> values;

    bool push(int in_value) {
        values.push_back(in_value);
        return true;
    }
    /// A position past the end gives the last value; -1 when there is none.
    int get_stat(int in_position) const;
};

/// The possible values of one kind of piece, by point.
struct rebirth_piece_data {
    int type = -1;
    std::map<int, rebirth_piece_stat_data> stats;

    /// Replaces the values of a point.
    bool add_stat(int in_point, rebirth_piece_stat_data in_values) {
        stats[in_point] = std::move(in_values);
        return true;
    }
    /// -1 for a point without values.
    int get_stat_value(int in_point, int in_position) const;
};

/// A kind of piece that can drop, as previews show it. A dual piece lists every stat that it can have.
struct rebirth_piece_overview_info {
    int type = -1;
    int point = 0;
    std::vector<equipment::data::equipment_stat_minmax_data> stat_vec;

    bool push_stat(int in_stat_index, double in_min, double in_max) {
        stat_vec.push_back({in_stat_index, in_min, in_max});
        return true;
    }
};

} // namespace packbound::logic::rebirth_piece
