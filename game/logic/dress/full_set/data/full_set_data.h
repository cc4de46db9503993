#pragma once

#include <array>
#include <string>

#include "engine/runtime/json.h"

namespace packbound::logic::dress::full_set::data {

/// One row of the full-set table: the hero's name, skeletons, reach and starting kit.
struct full_set_data {
    int index = -1;
    std::string name_id;
    int name_sub_type = 0;
    std::string desc;
    int cost_type = -1;
    double cost_value = -1;
    int range = 0;
    double range_offset = 0;

    // What a new player starts with; -1 for none. The "armor" goes into the shield slot.
    int basic_weapon = -1;
    int basic_armor = -1;
    int basic_skill = -1;

    /// The stat that the set itself raises by `buff_ratio`; negative for none.
    int buff_index = -1;
    double buff_ratio = 0;
    /// The dresses always worn on head, body and weapon; -1 for none.
    std::array<int, 3> dress_index_vec{-1, -1, -1};

    double offset_x_back = 0;
    double offset_y_back = 0;
    double offset_width_back = 0;
    double offset_height_back = 0;
    double offset_x_front = 0;
    double offset_y_front = 0;
    double offset_width_front = 0;
    double offset_height_front = 0;

    int bullet_type = -1;
    /// Where the bullet leaves from, relative to the back skeleton's offset.
    double attack_pos_x = 0;
    double attack_pos_y = 0;

    std::string armature_name_back;
    std::string armature_name_front;
    /// The portrait.
    std::string file_path;

    /// Always true.
    bool load(const engine::json& in_row);
    std::string name() const;
};

} // namespace packbound::logic::dress::full_set::data
