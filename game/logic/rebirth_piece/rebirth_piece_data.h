#pragma once

#include <map>
#include <utility>
#include <vector>

#include "game/logic/equipment/data/equipment_stat_minmax_data.h"

namespace packbound::logic::rebirth_piece {

/// The values that a stat can have on a piece of one kind and point.
class rebirth_piece_stat_data {
public:
    bool push(int in_value) {
        values_.push_back(in_value);
        return true;
    }
    /// A position past the end gives the last value; -1 when there is none.
    int get_stat(int in_position) const;

private:
    std::vector<int> values_;
};

/// The possible values of one kind of piece, by point.
class rebirth_piece_data {
public:
    explicit rebirth_piece_data(int in_type) : type_(in_type) {}

    /// Replaces the values of a point.
    bool add_stat(int in_point, rebirth_piece_stat_data in_values) {
        stats_[in_point] = std::move(in_values);
        return true;
    }
    /// -1 for a point without values.
    int get_stat_value(int in_point, int in_position) const;

    int type() const { return type_; }

private:
    int type_;
    std::map<int, rebirth_piece_stat_data> stats_;
};

/// A kind of piece that can drop, as previews show it. A dual piece lists every stat that it can have.
class rebirth_piece_overview_info {
public:
    rebirth_piece_overview_info(int in_type, int in_point) : type_(in_type), point_(in_point) {}

    bool push_stat(int in_stat_index, double in_min, double in_max) {
        stat_vec_.push_back({in_stat_index, in_min, in_max});
        return true;
    }

    int type() const { return type_; }
    int point() const { return point_; }
    const std::vector<equipment::data::equipment_stat_minmax_data>& stat_vec() const { return stat_vec_; }

private:
    int type_;
    int point_;
    std::vector<equipment::data::equipment_stat_minmax_data> stat_vec_;
};

} // namespace packbound::logic::rebirth_piece
