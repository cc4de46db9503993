#pragma once

#include <string>
#include <vector>

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"

namespace packbound::logic::cube::data {

/// One row of the cube table: a pet's cube of one grade, with the ranges from which it is rolled. Read only, once
/// loaded.
class cube_data {
public:
    /// Fills the record from one table object; always true.
    bool load(const engine::json& in_row);

    int index() const { return index_; }
    int grade() const { return grade_; }
    /// The sell price in gold.
    double cost() const { return cost_; }
    int unit_index() const { return unit_index_; }
    int stat_count_min() const { return stat_count_min_; }
    int stat_count_max() const { return stat_count_max_; }
    /// The stat candidates, in slot order.
    const std::vector<equipment::data::equipment_stat_minmax_data>& stat_vec() const { return stat_vec_; }
    int ability_count_min() const { return ability_count_min_; }
    int ability_count_max() const { return ability_count_max_; }
    /// The option candidates, in slot order.
    const std::vector<ability::data::ability_stat_minmax_data>& ability_vec() const { return ability_vec_; }
    const std::string& icon_file_path() const { return icon_file_path_; }
    /// The first candidate of that stat or ability, or null.
    const equipment::data::equipment_stat_minmax_data* get_stat_data(int in_stat_index) const;
    const ability::data::ability_stat_minmax_data* get_ability_data(int in_ability_index) const;

private:
    int index_ = -1;
    int grade_ = -1;
    double cost_ = 0;
    int unit_index_ = -1;
    int stat_count_min_ = 0;
    int stat_count_max_ = 0;
    std::vector<equipment::data::equipment_stat_minmax_data> stat_vec_;
    int ability_count_min_ = 0;
    int ability_count_max_ = 0;
    std::vector<ability::data::ability_stat_minmax_data> ability_vec_;
    std::string icon_file_path_;
};

/// The cube indices of one pet's three rows.
struct cube_pet_data {
    int index_cube_grade_normal = -1;
    int index_cube_grade_normal_51 = -1;
    int index_cube_grade_a_51 = -1;
};

} // namespace packbound::logic::cube::data
