#pragma once

#include <string>

#include "engine/runtime/json.h"

namespace packbound::logic::skill::data {

/// One row of the skill table: a skill of the hero, a pet, a monster or an ability. It is filled once, by `load`.
class skill_data {
public:
    bool load(const engine::json& in_row);
    unsigned index() const { return index_; }
    /// In the current language.
    std::string name() const;
    int name_sub_type() const { return name_sub_type_; }
    /// In the current language.
    std::string desc() const;
    int type() const { return type_; }
    /// -1 when the skill is not for sale.
    int cost_type() const { return cost_type_; }
    double cost_value() const { return cost_value_; }
    const std::string& icon_file_path() const { return icon_file_path_; }
    int enable_level() const { return enable_level_; }
    int need_mp() const { return need_mp_; }
    int cooltime() const { return cooltime_; }
    int duration() const { return duration_; }
    double ratio() const { return ratio_; }
    double probability() const { return probability_; }
    /// The effect's skeleton; empty when the cast takes effect at once.
    const std::string& obj_filename() const { return obj_filename_; }
    int trigger_type() const { return trigger_type_; }
    int show_type() const { return show_type_; }
    int target_type() const { return target_type_; }
    int target_team() const { return target_team_; }
    int action_type() const { return action_type_; }
    int attribute() const { return attribute_; }
    double offset_x() const { return offset_x_; }
    double offset_y() const { return offset_y_; }
    int position() const { return position_; }
    int buff_index() const { return buff_index_; }

private:
    unsigned index_ = 0;
    std::string name_id_;
    int name_sub_type_ = 0;
    std::string desc_id_;
    int cost_type_ = -1;
    double cost_value_ = -1;
    int type_ = 0;
    int cooltime_ = 0;
    int need_mp_ = 0;
    int duration_ = 0;
    double ratio_ = 0;
    double probability_ = 0;
    int enable_level_ = 0;
    std::string obj_filename_;
    std::string icon_file_path_;
    int trigger_type_ = -1;
    int show_type_ = -1;
    int target_type_ = -1;
    int target_team_ = -1;
    int action_type_ = -1;
    int attribute_ = -1;
    double offset_x_ = 0;
    double offset_y_ = 0;
    int position_ = 0;
    int buff_index_ = -1;
};

} // namespace packbound::logic::skill::data
