#pragma once

#include <string>
#include <utility>

#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

/// What a fighter carries on the field beside its stats: its home, its body size and its target.
class unit_data {
public:
    unit_data(std::string in_name, int in_name_sub_type)
        : name_(std::move(in_name)), name_sub_type_(in_name_sub_type) {}

    const std::string& name() const { return name_; }
    /// Which of two particles follows the name in a sentence.
    int name_sub_type() const { return name_sub_type_; }
    double home_x() const { return home_x_; }
    double home_y() const { return home_y_; }
    double return_home_velocity_x() const { return return_home_velocity_x_; }
    double return_home_velocity_y() const { return return_home_velocity_y_; }

private:
    std::string name_;
    int name_sub_type_ = 0;
    double home_x_ = 0;
    double home_y_ = 0;
    double return_home_velocity_x_ = 0;
    double return_home_velocity_y_ = 0;

public:
    double return_home_duration = 0;
    double return_home_total_time = 0;
    double offset_width = 0;
    double offset_height = 0;
    bool need_update_cooltime = false;
    int target_id = -1;
    int target_dir = -1;
    /// The horizontal gap to the target when the melee attack began.
    int target_dist_x = 0;
    double move_horizontal_v = 0;
    double move_horizontal_a = 0;

    /// Damage per second of the running poison, shock or bleeding; a cleared record keeps 0.
    double hurt_skill_dps() const { return hurt_skill_dps_; }
    void set_hurt_skill_dps(double in_dps) {
        if (!is_cleared_) hurt_skill_dps_ = in_dps;
    }

private:
    double hurt_skill_dps_ = 0;

public:
    /// The status whose damage per second that is: poison, shock or bleeding; -1 for none.
    int hurt_skill_dps_buff_type = -1;

    bool set_home_pos(double in_x, double in_y) {
        home_x_ = in_x;
        home_y_ = in_y;
        return true;
    }

    bool set_return_home_velocity(double in_x, double in_y) {
        return_home_velocity_x_ = in_x;
        return_home_velocity_y_ = in_y;
        return true;
    }

    bool reset_target() {
        target_id = -1;
        target_dir = unit_enum::DIR_NONE;
        target_dist_x = 0;
        move_horizontal_v = 0;
        // Pixels per second squared, from a standstill.
        move_horizontal_a = 400;
        return true;
    }

    bool reset_hurt_skill_dps() {
        set_hurt_skill_dps(0);
        hurt_skill_dps_buff_type = -1;
        return true;
    }

    bool clear() {
        name_.clear();
        name_sub_type_ = 0;
        home_x_ = 0;
        home_y_ = 0;
        return_home_velocity_x_ = 0;
        return_home_velocity_y_ = 0;
        return_home_duration = 0;
        return_home_total_time = 0;
        offset_width = 0;
        offset_height = 0;
        need_update_cooltime = false;
        // The record is done with: a status that still ticks must not bring its damage back.
        hurt_skill_dps_ = 0;
        is_cleared_ = true;
        hurt_skill_dps_buff_type = -1;
        return reset_target();
    }

private:
    bool is_cleared_ = false;
};

/// A monster's short pause before it changes to `next_state`.
template <typename State> struct bridge_data {
    double total_time = 0;
    double duration = 0;
    State* next_state = nullptr;

    bool reset() {
        *this = {};
        return true;
    }
};

} // namespace packbound::obj
