#pragma once

#include <string>

#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

/// What a fighter carries on the field beside its stats: its home, its body size and its target.
struct unit_data {
    std::string name;
    /// Which of two particles follows the name in a sentence.
    int name_sub_type = 0;

    double home_x = 0;
    double home_y = 0;
    double return_home_velocity_x = 0;
    double return_home_velocity_y = 0;
    double return_home_duration = 0;
    double return_home_total_time = 0;

    double offset_width = 0;
    double offset_height = 0;
    bool need_update_cooltime = false;
    /// Its cast holds a request for the dark layer open.
    bool is_darkening_field = false;

    int target_id = -1;
    int target_dir = -1;
    /// The horizontal gap to the target when the melee attack began.
    int target_dist_x = 0;
    double move_horizontal_v = 0;
    double move_horizontal_a = 0;

    /// Damage per second of the running poison, shock or bleeding, and which of them it is.
    double hurt_skill_dps = 0;
    int hurt_skill_dps_buff_type = -1;

    void set_home_pos(double in_x, double in_y) {
        home_x = in_x;
        home_y = in_y;
    }

    void set_return_home_velocity(double in_x, double in_y) {
        return_home_velocity_x = in_x;
        return_home_velocity_y = in_y;
    }

    void reset_target() {
        target_id = -1;
        target_dir = unit_enum::DIR_NONE;
        target_dist_x = 0;
        move_horizontal_v = 0;
        move_horizontal_a = unit_enum::MOVE_HORIZONTAL_ACCELERATION;
    }

    void reset_hurt_skill_dps() {
        hurt_skill_dps = 0;
        hurt_skill_dps_buff_type = -1;
    }

    void clear() {
        *this = {};
        reset_target();
    }
};

/// A monster's short pause before it changes to `next_state`.
template <typename State> struct bridge_data {
    double total_time = 0;
    double duration = 0;
    State* next_state = nullptr;

    void reset() { *this = {}; }
};

} // namespace packbound::obj
