#include "game/logic/dress/dress_data.h"

#include <algorithm>

#include "game/logic/util/lists.h"

namespace packbound::logic::dress {

namespace {
constexpr int TEXTURE_COLUMNS = 7;
constexpr int SHOWN_BONE_COLUMNS = 3;
} // namespace

bool dress_data::load(const engine::json& in_row) {
    index = in_row["i"].as_int();
    for (int number = 1; number <= TEXTURE_COLUMNS; ++number) {
        const int bone = in_row["b" + std::to_string(number)].as_int(-1);
        const std::string texture = in_row["t" + std::to_string(number)].as_string();
        if (bone != -1 && texture != "-") tex_data_vec.push_back({bone, texture});
    }
    for (int number = 1; number <= SHOWN_BONE_COLUMNS; ++number) {
        const int bone = in_row["sb" + std::to_string(number)].as_int(-1);
        if (bone >= 0) show_bone_type_vec.push_back(bone);
    }
    return true;
}

bool dress_data::has_texture(int in_bone_type) const {
    return std::any_of(
        tex_data_vec.begin(), tex_data_vec.end(),
        [in_bone_type](const dress_room_texture_data& in_pair) { return in_pair.bone_type == in_bone_type; });
}

const dress_room_texture_data* dress_data::get_texture_data(int in_position) const {
    return lists::at(tex_data_vec, in_position);
}

} // namespace packbound::logic::dress
