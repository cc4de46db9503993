#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/json.h"

namespace packbound::logic::dress {

/// The texture that a dress puts on one bone. Fixed once made.
class dress_room_texture_data {
public:
    dress_room_texture_data(unsigned in_bone_type, std::string in_texture_name)
        : bone_type_(in_bone_type), texture_name_(std::move(in_texture_name)) {}

    unsigned bone_type() const { return bone_type_; }
    const std::string& texture_name() const { return texture_name_; }

private:
    unsigned bone_type_;
    std::string texture_name_;
};

/// One row of the dress table: a change of look for a hero-like skeleton. Read only, once loaded.
class dress_data {
public:
    /// Always true.
    bool load(const engine::json& in_row);

    unsigned index() const { return index_; }
    /// Where two name the same bone, the first one counts.
    const std::vector<dress_room_texture_data>& tex_data_vec() const { return tex_data_vec_; }
    /// The optional bones that the dress makes visible.
    const std::vector<int>& show_bone_type_vec() const { return show_bone_type_vec_; }

    bool has_texture(int in_bone_type) const;
    const dress_room_texture_data* get_texture_data(int in_position) const;

private:
    unsigned index_ = 0;
    std::vector<dress_room_texture_data> tex_data_vec_;
    std::vector<int> show_bone_type_vec_;
};

} // namespace packbound::logic::dress
