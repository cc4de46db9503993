#pragma once

#include <optional>
#include <vector>

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"

namespace packbound::logic::equipment::data {

/// One row of the equipment table: an obtainable piece of a design.
struct equipment_data {
    /// In `unit_type`, `unit_range` and `unit_index`: no restriction.
    static constexpr int ANY = -1;

    int index = -1;
    int base_index = -1;
    int grade = -1;
    int cost_type = 0;
    double cost = 0;
    bool pick_enable = false;
    /// The inventory holds at most one piece of this row, and so does the warehouse.
    bool is_unique = false;
    int unit_type = ANY;
    int unit_range = ANY;
    int unit_index = ANY;
    /// The main stat.
    std::optional<equipment_stat_minmax_data> stat;
    int add_stat_count_min = 0;
    int add_stat_count_max = 0;
    /// The candidates for additional stats.
    std::vector<equipment_stat_minmax_data> add_stat_vec;
    int ability_count_min = 0;
    int ability_count_max = 0;
    /// The options, all of which every piece of the row carries.
    std::vector<ability::data::ability_stat_data> ability_vec;
    int equipment_sub_index = -1;

    /// Always true.
    bool load(const engine::json& in_row);
    /// The range of the main stat or of a candidate, or null.
    const equipment_stat_minmax_data* get_stat_data(int in_stat_index) const;
};

/// Reads an option from the columns `in_prefix` + "_i", "_r", "_p", "_t" and "_d"; nothing for an empty one.
std::optional<ability::data::ability_stat_data> read_option(const engine::json& in_row, const std::string& in_prefix);

} // namespace packbound::logic::equipment::data
