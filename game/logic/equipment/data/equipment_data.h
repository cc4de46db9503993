#pragma once

#include <optional>
#include <vector>

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"
#include "game/logic/equipment/equipment_enum.h"

namespace packbound::logic::equipment::data {

/// One row of the equipment table: an obtainable piece of a design. Read only, once loaded.
class equipment_data {
public:
    /// Always true.
    bool load(const engine::json& in_row);
    /// The range of the main stat or of a candidate, or null.
    const equipment_stat_minmax_data* get_stat_data(int in_stat_index) const;

    int index() const { return index_; }
    int base_index() const { return base_index_; }
    int grade() const { return grade_; }
    int cost_type() const { return cost_type_; }
    double cost() const { return cost_; }
    bool pick_enable() const { return pick_enable_; }
    /// The inventory holds at most one piece of this row, and so does the warehouse.
    bool is_unique() const { return is_unique_; }
    int unit_type() const { return unit_type_; }
    int unit_range() const { return unit_range_; }
    int unit_index() const { return unit_index_; }
    /// The main stat.
    const std::optional<equipment_stat_minmax_data>& stat() const { return stat_; }
    int add_stat_count_min() const { return add_stat_count_min_; }
    int add_stat_count_max() const { return add_stat_count_max_; }
    /// The candidates for additional stats.
    const std::vector<equipment_stat_minmax_data>& add_stat_vec() const { return add_stat_vec_; }
    int ability_count_min() const { return ability_count_min_; }
    int ability_count_max() const { return ability_count_max_; }
    /// The options, all of which every piece of the row carries; owned pieces share the list.
    const std::vector<ability::data::ability_stat_data>& ability_vec() const { return ability_vec_; }
    int equipment_sub_index() const { return equipment_sub_index_; }

private:
    /// In `unit_type`, `unit_range` and `unit_index`: no restriction.
    static constexpr int ANY = -1;

    int index_ = -1;
    int base_index_ = -1;
    int grade_ = -1;
    int cost_type_ = 0;
    double cost_ = 0;
    bool pick_enable_ = false;
    bool is_unique_ = false;
    int unit_type_ = ANY;
    int unit_range_ = ANY;
    int unit_index_ = ANY;
    std::optional<equipment_stat_minmax_data> stat_;
    int add_stat_count_min_ = 0;
    int add_stat_count_max_ = 0;
    std::vector<equipment_stat_minmax_data> add_stat_vec_;
    int ability_count_min_ = 0;
    int ability_count_max_ = 0;
    std::vector<ability::data::ability_stat_data> ability_vec_;
    int equipment_sub_index_ = -1;
};

/// Reads an option from the columns `in_prefix` + "_i", "_r", "_p", "_t" and "_d"; nothing for an empty one.
std::optional<ability::data::ability_stat_data> read_option(const engine::json& in_row, const std::string& in_prefix);

} // namespace packbound::logic::equipment::data
