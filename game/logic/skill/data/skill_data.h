#pragma once

#include <string>

#include "engine/runtime/json.h"

namespace packbound::logic::skill::data {

/// One row of the skill table: a skill of the hero, a pet, a monster or an ability.
struct skill_data {
    int index = 0;
    std::string name_id;
    int name_sub_type = 0;
    std::string desc_id;
    /// -1 when the skill is not for sale.
    int cost_type = -1;
    double cost_value = -1;
    int type = 0;
    int cooltime = 0;
    int need_mp = 0;
    int duration = 0;
    double ratio = 0;
    double probability = 0;
    int enable_level = 0;
    /// The effect's skeleton; empty when the cast takes effect at once.
    std::string obj_filename;
    std::string icon_file_path;
    int trigger_type = -1;
    int show_type = -1;
    int target_type = -1;
    int target_team = -1;
    int action_type = -1;
    int attribute = -1;
    double offset_x = 0;
    double offset_y = 0;
    int position = 0;
    int buff_index = -1;

    bool load(const engine::json& in_row);
    std::string name() const;
    std::string desc() const;
};

} // namespace packbound::logic::skill::data
