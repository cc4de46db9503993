#pragma once

#include <string>
#include <vector>

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"

namespace packbound::logic::cube::data {

/// One row of the cube table: a pet's cube of one grade, with the ranges from which it is rolled.
struct cube_data {
    static constexpr int ANY_PET = -1;

    int index = -1;
    int grade = -1;
    /// The sell price in gold.
    double cost = 0;
    int unit_index = ANY_PET;
    int stat_count_min = 0;
    int stat_count_max = 0;
    std::vector<equipment::data::equipment_stat_minmax_data> stat_vec;
    int ability_count_min = 0;
    int ability_count_max = 0;
    std::vector<ability::data::ability_stat_minmax_data> ability_vec;
    std::string icon_file_path;

    /// Fills the record from one table object; always true.
    bool load(const engine::json& in_row);
    const equipment::data::equipment_stat_minmax_data* get_stat_data(int in_stat_index) const;
    const ability::data::ability_stat_minmax_data* get_ability_data(int in_ability_index) const;
};

/// The cube indices of one pet's three rows.
struct cube_pet_data {
    int index_cube_grade_normal = -1;
    int index_cube_grade_normal_51 = -1;
    int index_cube_grade_a_51 = -1;
};

} // namespace packbound::logic::cube::data
