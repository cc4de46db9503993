#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/util/position.h"

namespace packbound {

/// Lets units, skills and popups ask for what other parts of the game carry out, without knowing them; and holds the
/// few decisions that belong to the game as a whole.
class game_etc_manager : public engine::event_dispatcher, public engine::singleton<game_etc_manager> {
public:
    /// Set while the player is away on the social page, or on the community page.
    bool is_deactivate_for_like = false;
    bool is_deactivate_for_cafe = false;

    // Each of these sends one event through game_manager, and answers true.
    bool bubble_show(int in_type);
    bool skill_bg_effect_make(const std::string& in_filename, const std::string& in_armature_name,
                              position in_position);
    bool skill_bg_effect_alpha_ani(std::uint32_t in_color, double in_appear_duration, double in_idle_duration,
                                   double in_disappear_duration);
    bool make_effect(std::uint32_t in_type, double in_x, double in_y, int in_from_unit_type);
    bool make_effect_string(int in_damage, int in_damage_type, double in_x, double in_y, int in_dps_buff_type);
    bool make_buff_string(double in_x, double in_y, int in_value, int in_color, std::uint32_t in_size);
    bool make_reward(double in_x, double in_y, bool in_is_boss, bool in_is_last_monster, int in_monster_index);
    bool show_tomb(int in_unit_type, int in_unit_index, double in_pos_x, double in_pos_y);
    bool dispatch_show_reward_take_popup();
    bool dispatch_result_auto_timer_stop();
    bool dispatch_character_dark_layer_visible(bool in_visible, bool in_force);
    void exit_game();

    /// Lets a paused battle go on; false, and nothing sent, while a pause popup shows.
    bool dispatch_resume();

    /// True when the player is offline: the prompt to connect follows, and the caller stops what it was doing.
    bool check_show_online_connect_popup();
    /// Closes every popup and walks the login road again, keeping the tables and the saves.
    bool re_login();
    /// Asks whether to save to the cloud now, and does.
    bool sync_manual();

    /// Whether the current stage may report scores and achievements.
    bool is_play_service_use_enable_stage() const;
    /// Whether the current game type offers the x5 battle speed.
    bool is_speed_5x_enable() const;
    /// Marks the end of a mode; the saves need no further syncing there.
    bool sync_game_mode() { return true; }
    /// Nothing to show: a failed load offers its own retry.
    bool show_load_fail_popup() { return true; }
};

} // namespace packbound
