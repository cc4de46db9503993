#pragma once

#include <string>
#include <vector>

#include "engine/runtime/json.h"

namespace packbound::logic::dress {

/// The texture that a dress puts on one bone.
struct dress_room_texture_data {
    int bone_type = 0;
    std::string texture_name;
};

/// One row of the dress table: a change of look for a hero-like skeleton.
struct dress_data {
    int index = -1;
    /// Where two name the same bone, the first one counts.
    std::vector<dress_room_texture_data> tex_data_vec;
    /// The optional bones that the dress makes visible.
    std::vector<int> show_bone_type_vec;

    /// Always true.
    bool load(const engine::json& in_row);
    bool has_texture(int in_bone_type) const;
    const dress_room_texture_data* get_texture_data(int in_position) const;
};

} // namespace packbound::logic::dress
