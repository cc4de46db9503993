/*
 * Turns the numbered columns of a dress row into a compact list of bone and texture pairs and a
 * list of bones to show; loading appends to both, so an object is loaded once.
 */
#include "game/logic/dress/dress_data.h"

#include <algorithm>

#include "game/logic/util/lists.h"

namespace packbound::logic::dress {

namespace {
constexpr int TEXTURE_COLUMNS = 7;
constexpr int SHOWN_BONE_COLUMNS = 3;
} // namespace

bool dress_data::load(const engine::json& in_row) {
    index_ = static_cast<unsigned>(in_row["i"].as_int());
    for (int number = 1; number <= TEXTURE_COLUMNS; ++number) {
        const int bone = in_row["b" + std::to_string(number)].as_int(-1);
        const std::string texture = in_row["t" + std::to_string(number)].as_string();
        // Incomplete pairs leave no gap: if only columns 1 and 3 are filled, column 3 lands at
        // position 1, which is what get_texture_data counts by.
        if (bone != -1 && texture != "-") tex_data_vec_.emplace_back(static_cast<unsigned>(bone), texture);
    }
    for (int number = 1; number <= SHOWN_BONE_COLUMNS; ++number) {
        const int bone = in_row["sb" + std::to_string(number)].as_int(-1);
        if (bone >= 0) show_bone_type_vec_.push_back(bone);
    }
    return true;
}

bool dress_data::has_texture(int in_bone_type) const {
    return std::any_of(tex_data_vec_.begin(), tex_data_vec_.end(),
                       [in_bone_type](const dress_room_texture_data& in_pair) {
                           // The sign test comes before the cast, which would turn -1 into the
                           // largest unsigned value.
                           return in_bone_type >= 0 && in_pair.bone_type() == static_cast<unsigned>(in_bone_type);
                       });
}

const dress_room_texture_data* dress_data::get_texture_data(int in_position) const {
    return lists::at(tex_data_vec_, in_position);
}

} // namespace packbound::logic::dress
