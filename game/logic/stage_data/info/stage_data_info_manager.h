#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound::logic::stage_data::info {

/// What has happened on one stage: the rewards taken there, and when its boss may be fought again.
class stage_data_info {
public:
    explicit stage_data_info(int in_stage_lv) : stage_lv_(in_stage_lv) {}

    engine::json save() const;
    void load(const engine::json& in_data);
    /// Refuses a reward that is recorded already.
    bool add_reward(int in_type, int in_index, int in_value);
    /// Goods match on their type alone.
    bool is_exist_reward(int in_type, int in_index) const;
    void refresh_cooltime();
    bool set_cooltime(double in_time) {
        cooltime_ = in_time;
        return true;
    }

    int stage_lv() const { return stage_lv_; }
    /// The end of the boss cooltime in seconds on the server-corrected clock; -1 when none was started.
    double cooltime() const { return cooltime_; }
    const std::vector<obj::reward_data>& take_reward_vec() const { return take_reward_vec_; }

private:
    int stage_lv_ = 0;
    double cooltime_ = -1;
    std::vector<obj::reward_data> take_reward_vec_;
};

/// The records of the stages on which anything has happened, saved for each difficulty on its own.
class stage_data_info_manager : public engine::singleton<stage_data_info_manager> {
public:
    /// Null for a stage without a record.
    const stage_data_info* get_info(int in_level, int in_stage) const;
    bool is_exist_reward(int in_level, int in_stage, int in_reward_type, int in_reward_index) const;
    /// Records a reward without saving; false when it is recorded already.
    bool take_reward(int in_level, int in_stage, int in_reward_type, int in_reward_index, int in_value);
    /// Reports a clear to the leaderboards and achievements, and starts a boss stage's cooltime.
    const stage_data_info* clear_stage(int in_level, int in_stage, bool in_is_boss_stage, bool in_need_save = true);
    /// Restarts and saves the cooltime, but only of a stage that has a record.
    bool refresh_cooltime(int in_level, int in_stage);
    /// The whole seconds left of the stage's boss cooltime, or -1 when none runs. A clock put back lengthens it.
    int get_cooltime_remain_sec(int in_level, int in_stage);
    /// Saves one difficulty, or for any other value all four.
    bool save_to_client(int in_level, bool in_is_force = false);
    bool reset();
    engine::json save_info2(int in_level) const;
    /// Replaces a difficulty's records; null leaves none and answers false.
    bool load_info2(int in_level, const engine::json& in_data);

    using dictionary = std::map<int, stage_data_info>;
    /// A difficulty's records by stage, emptied first; null for a value that is no level.
    dictionary* reset_dictionary(int in_level);
    const dictionary* get_dictionary(int in_level) const;

private:
    std::array<dictionary, LEVEL_COUNT> records_;
};

} // namespace packbound::logic::stage_data::info
