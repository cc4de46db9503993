#pragma once

#include <array>
#include <string>

#include "engine/runtime/json.h"

namespace packbound::logic::dress::full_set::data {

/// One row of the full-set table: the hero's name, skeletons, reach and starting kit. Read only, once loaded.
class full_set_data {
public:
    /// Always true.
    bool load(const engine::json& in_row);

    unsigned index() const { return index_; }
    /// The name in the current language.
    std::string name() const;
    int name_sub_type() const { return name_sub_type_; }
    const std::string& desc() const { return desc_; }
    int cost_type() const { return cost_type_; }
    double cost_value() const { return cost_value_; }
    int range() const { return range_; }
    // What a new player starts with; -1 for none. The "armor" goes into the shield slot.
    int basic_weapon() const { return basic_weapon_; }
    int basic_armor() const { return basic_armor_; }
    int basic_skill() const { return basic_skill_; }
    /// The stat that the set itself raises by `buff_ratio`; negative for none.
    int buff_index() const { return buff_index_; }
    double buff_ratio() const { return buff_ratio_; }
    /// The dresses always worn on head, body and weapon; -1 for none.
    const std::array<int, 3>& dress_index_vec() const { return dress_index_vec_; }
    double offset_x_back() const { return offset_x_back_; }
    double offset_y_back() const { return offset_y_back_; }
    double offset_width_back() const { return offset_width_back_; }
    double offset_height_back() const { return offset_height_back_; }
    double offset_x_front() const { return offset_x_front_; }
    double offset_y_front() const { return offset_y_front_; }
    double offset_width_front() const { return offset_width_front_; }
    double offset_height_front() const { return offset_height_front_; }
    int bullet_type() const { return bullet_type_; }
    /// Where the bullet leaves from, relative to the back skeleton's offset.
    double attack_pos_x() const { return attack_pos_x_; }
    double attack_pos_y() const { return attack_pos_y_; }
    /// What the range type's reach is lengthened by.
    double range_offset() const { return range_offset_; }
    const std::string& armature_name_back() const { return armature_name_back_; }
    const std::string& armature_name_front() const { return armature_name_front_; }
    /// The portrait.
    const std::string& file_path() const { return file_path_; }

private:
    unsigned index_ = 0;
    /// The text id that `name` resolves.
    std::string name_id_;
    int name_sub_type_ = 0;
    std::string desc_;
    int cost_type_ = -1;
    double cost_value_ = -1;
    int range_ = 0;
    int basic_weapon_ = -1;
    int basic_armor_ = -1;
    int basic_skill_ = -1;
    int buff_index_ = -1;
    double buff_ratio_ = 0;
    std::array<int, 3> dress_index_vec_{-1, -1, -1};
    double offset_x_back_ = 0;
    double offset_y_back_ = 0;
    double offset_width_back_ = 0;
    double offset_height_back_ = 0;
    double offset_x_front_ = 0;
    double offset_y_front_ = 0;
    double offset_width_front_ = 0;
    double offset_height_front_ = 0;
    int bullet_type_ = -1;
    double attack_pos_x_ = 0;
    double attack_pos_y_ = 0;
    double range_offset_ = 0;
    std::string armature_name_back_;
    std::string armature_name_front_;
    std::string file_path_;
};

} // namespace packbound::logic::dress::full_set::data
