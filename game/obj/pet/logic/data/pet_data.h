#pragma once

#include <optional>
#include <string>

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/obj/unit/stat/unit_base_stat.h"

namespace packbound::obj {

/// One row of the pet table.
struct pet_data {
    int index = -1;
    std::string name_id;
    int name_sub_type = 0;
    std::string job_id;
    std::string desc_id;
    /// Its body box is that of the back view.
    unit_base_stat base_stat;
    double offset_x_front = 0;
    double offset_y_front = 0;
    double offset_width_front = 0;
    double offset_height_front = 0;
    std::string armature_name_back;
    std::string armature_name_front;
    std::string file_path;
    std::string file_small_path;
    /// The pet's own passive.
    std::optional<logic::ability::data::ability_stat_data> ability_data;
    /// Whether random pet rewards and the pet choice may give this pet.
    bool pick_enable = false;
    int pay_type = -1;
    double cost = -1;

    /// False for a null row, which fills nothing.
    bool load(const engine::json& in_row);
    std::string name() const;
    std::string job() const;
    std::string desc() const;
};

} // namespace packbound::obj
