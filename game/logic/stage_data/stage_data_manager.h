#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/stage_data/data/stage_data.h"
#include "game/logic/stage_data/stage_data_enum.h"

namespace packbound::logic::stage_data {

/// Each level's stages start there: the first selected, none cleared.
inline constexpr std::array<int, LEVEL_COUNT> FIRST_CURRENT_STAGES{1, 1, 1, 1};
inline constexpr std::array<int, LEVEL_COUNT> FIRST_LAST_CLEAR_STAGES{};

/// One stage of one difficulty.
struct stage_data_level {
    const int level = 0;
    const int stage_level = 0;
};

/// The player's progress through the campaign, and the rules for which stage may be played.
/// A level is a difficulty (stage_data_enum::LEVEL_*); stages count from 1 within it.
class stage_data_manager : public engine::event_dispatcher, public engine::singleton<stage_data_manager> {
public:
    // The keys of the saved progress.
    static constexpr const char* KEY_LAST_CLEAR_STAGE_NORMAL = "l_s_n";
    static constexpr const char* KEY_LAST_CLEAR_STAGE_HARD = "l_s_h";
    static constexpr const char* KEY_LAST_CLEAR_STAGE_VERY_HARD = "l_s_vh";
    static constexpr const char* KEY_LAST_CLEAR_STAGE_BLOOD = "l_s_b";
    static constexpr const char* KEY_CURRENT_STAGE_NORMAL = "c_s_n";
    static constexpr const char* KEY_CURRENT_STAGE_HARD = "c_s_h";
    static constexpr const char* KEY_CURRENT_STAGE_VERY_HARD = "c_s_vh";
    static constexpr const char* KEY_CURRENT_STAGE_BLOOD = "c_s_b";
    static constexpr const char* KEY_CURRENT_LEVEL = "c_l";

    static constexpr engine::event<> EVENT_SELECT_CURRENT_STAGE{"event_select_current_stage"};

    int current_level() const { return current_level_; }
    int current_stage() const { return get_current_stage_using_level(current_level_); }
    int last_clear_stage() const { return get_last_clear_stage_using_level(current_level_); }
    /// -1 while the difficulty is none of the four.
    int challenge_stage() const {
        return is_level(current_level_) ? get_challenge_stage_using_level(current_level_) : -1;
    }
    /// -1 while the difficulty is none of the four.
    int final_stage() const;
    /// "12F", the stage label of analytics events.
    std::string current_stage_for_log() const;

    // These answer 0 for a value that is no level.
    int get_current_stage_using_level(int in_level) const;
    int get_last_clear_stage_using_level(int in_level) const;
    /// The next stage to conquer; the final stage once that is cleared.
    int get_challenge_stage_using_level(int in_level) const;
    const data::stage_data* get_data_using_level(int in_level, int in_stage) const;

    bool is_enable_level(int in_level) const;
    bool is_clear(int in_level, int in_stage) const;
    bool is_enable_play(int in_level, int in_stage) const;
    bool has_speed_5x() const { return true; }

    /// Records a won battle; true when it was the furthest yet.
    bool clear_challenge_stage(int in_level, int in_stage);
    /// Selects a stage that can be played in the current level.
    bool set_current_stage_using_level(int in_level, int in_stage, bool in_is_send_server);
    /// Moves the selection past the stage just won; false when no win is recorded.
    bool set_current_stage_when_clear_this_time();
    void reset_did_clear_challenge_stage_this_time() { last_game_clear_stage_ = -1; }
    /// Selects an open level, without an event.
    bool current_level_set(int in_level, bool in_need_send_server);
    void dispatch_select_current_stage() { dispatch_event(EVENT_SELECT_CURRENT_STAGE); }
    bool reset();
    engine::json save() const;
    bool load(const engine::json& in_data);

    static bool is_boss_stage(int in_stage);
    /// The first and the last of the ten stages of a stage's floor.
    static int get_stage_lv_floor_start(int in_stage);
    static int get_stage_lv_floor_end(int in_stage);
    /// The rows of those stages in table order; none for a level that is none.
    std::optional<std::vector<const data::stage_data*>> get_stage_data_vec_using_range(int in_level, int in_start_stage,
                                                                                       int in_end_stage) const;
    /// The earliest stage of any level, open or not, that carries a reward, or that can still give it.
    std::optional<stage_data_level> get_min_stage_level_data_include_reward(int in_reward_type, int in_reward_index,
                                                                            bool in_is_except_already_have_stage) const;
    /// Tells on which floor a stage's rewards are found.
    std::string str_take_path(int in_level, int in_stage) const;

    /// Tells the player when the stage cannot be played yet.
    bool check_enter_stage(int in_level, int in_stage);
    /// Also refuses while the stage's boss cooltime runs, and says so when asked.
    bool check_enable_start2(int in_level, int in_stage, bool in_need_notice);
    bool check_enable_start(bool in_need_notice);

private:
    int current_level_ = stage_data_enum::LEVEL_NORMAL;
    /// By level.
    std::array<int, LEVEL_COUNT> current_stages_ = FIRST_CURRENT_STAGES;
    std::array<int, LEVEL_COUNT> last_clear_stages_ = FIRST_LAST_CLEAR_STAGES;
    /// The stage won last in the run under way, or -1.
    int last_game_clear_stage_ = -1;
};

} // namespace packbound::logic::stage_data
