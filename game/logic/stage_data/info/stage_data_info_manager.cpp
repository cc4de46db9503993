/*
 * Keeps a map from stage number to record for each difficulty, and moves it to and from storage.
 * take_reward and clear_stage create a record on first use, while the lookups only read.
 * save_to_client picks the save objects, which collect their level's records through save_info2;
 * loaded data comes back through load_info2. take_reward does not save, so its caller has to.
 */
#include "game/logic/stage_data/info/stage_data_info_manager.h"

#include <cmath>

#include "engine/runtime/numbers.h"
#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/leaderboard/leaderboard_manager.h"
#include "game/logic/stage_data/data/save_data.h"
#include "game/logic/stage_data/stage_data_connect_manager.h"
#include "game/logic/stage_reward/stage_reward_data.h"
#include "game/logic/util/lists.h"
#include "game/logic/util/util_time.h"

namespace packbound::logic::stage_data::info {

using namespace stage_data_enum;

namespace {

// Any value but the first three levels gets the blood store, so callers must pass a real level, as
// the loop in save_to_client does.
common_lib::save_data::save_data_abstract& save_object(int in_level) {
    switch (in_level) {
    case LEVEL_NORMAL: return data::save_data_normal::getInstance();
    case LEVEL_HARD: return data::save_data_hard::getInstance();
    case LEVEL_VERY_HARD: return data::save_data_very_hard::getInstance();
    default: return data::save_data_blood::getInstance();
    }
}

} // namespace

bool stage_data_info::is_exist_reward(int in_type, int in_index) const {
    return stage_reward::find_reward(take_reward_vec_, in_type, in_index);
}

bool stage_data_info::add_reward(int in_type, int in_index, int in_value) {
    // The amount plays no part in the test, so a second grant of the same reward is refused even
    // with another value.
    if (is_exist_reward(in_type, in_index)) return false;
    take_reward_vec_.push_back({in_type, in_index, static_cast<double>(in_value), 1});
    return true;
}

void stage_data_info::refresh_cooltime() {
    // Counts from now, so a running cooltime is replaced and not added to.
    cooltime_ = game_manager::getInstance().current_date_sec() + COOLTIME_MINUTE_BOSS_STAGE * util_time::MIN;
}

engine::json stage_data_info::save() const {
    return engine::json::object({{"s_l", stage_lv_}, {"c", cooltime_}, {"t_r", lists::save(take_reward_vec_)}});
}

void stage_data_info::load(const engine::json& in_data) {
    // The stored number replaces the one given to the constructor.
    stage_lv_ = in_data["s_l"].as_int();
    cooltime_ = in_data["c"].as_number();
    // Each entry reads into a fresh record of its own; a copied blank would share one record.
    take_reward_vec_.clear();
    // Every stored entry but a null one counts, whatever its shape.
    for (const engine::json* entry : in_data["t_r"].values())
        if (!entry->is_null()) take_reward_vec_.emplace_back(0, 0, 0, 0).load(*entry);
}

// The pointer leads into the map. Adding other stages leaves it valid, but reset, reset_dictionary
// and load_info2 destroy the record behind it.
const stage_data_info* stage_data_info_manager::get_info(int in_level, int in_stage) const {
    if (!is_level(in_level)) return nullptr;
    const auto found = records_[in_level].find(in_stage);
    return found == records_[in_level].end() ? nullptr : &found->second;
}

bool stage_data_info_manager::is_exist_reward(int in_level, int in_stage, int in_reward_type,
                                              int in_reward_index) const {
    const stage_data_info* record = get_info(in_level, in_stage);
    return record && record->is_exist_reward(in_reward_type, in_reward_index);
}

int stage_data_info_manager::get_cooltime_remain_sec(int in_level, int in_stage) {
    const stage_data_info* const record = get_info(in_level, in_stage);
    const double remaining = record ? record->cooltime() - game_manager::getInstance().current_date_sec() : 0;
    // Rounded up, so 1.2 seconds left answers 2, while 0.9 already answers -1; 0 is never
    // returned. A stage without a record, or whose cooltime was never started, ends up at -1 too.
    return remaining < 1 ? -1 : engine::to_int(std::ceil(remaining));
}

bool stage_data_info_manager::take_reward(int in_level, int in_stage, int in_reward_type, int in_reward_index,
                                          int in_value) {
    if (in_stage < 0 || !is_level(in_level)) return false;
    // The first in_stage is the map key and the second builds the record. A record that exists is
    // left untouched and returned.
    stage_data_info& record = records_[in_level].try_emplace(in_stage, in_stage).first->second;
    if (!record.add_reward(in_reward_type, in_reward_index, in_value)) return false;
    stage_data_connect_manager::getInstance().reward_set(in_level, in_stage, in_reward_type, in_reward_index);
    return true;
}

const stage_data_info* stage_data_info_manager::clear_stage(int in_level, int in_stage, bool in_is_boss_stage,
                                                            bool in_need_save) {
    // Even a plain clear leaves a record behind. An unknown level gets none and answers null, but
    // is still reported to the leaderboards and achievements.
    stage_data_info* const record =
        is_level(in_level) ? &records_[in_level].try_emplace(in_stage, in_stage).first->second : nullptr;
    leaderboard::leaderboard_manager::getInstance().clear_stage(in_level, in_stage);
    achievement::achievement_manager::getInstance().check_complete_stage_clear(in_level, in_stage);
    if (record && in_is_boss_stage) {
        record->refresh_cooltime();
        stage_data_connect_manager::getInstance().boss_cooltime_set(in_level, in_stage);
    }
    // Saved last, so that the new cooltime is included.
    if (in_need_save) save_to_client(in_level);
    return record;
}

bool stage_data_info_manager::refresh_cooltime(int in_level, int in_stage) {
    // Covers the level as well as the stage, so the array index and at() below cannot fail.
    if (!get_info(in_level, in_stage)) return false;
    records_[in_level].at(in_stage).refresh_cooltime();
    stage_data_connect_manager::getInstance().boss_cooltime_set(in_level, in_stage);
    save_to_client(in_level);
    return true;
}

bool stage_data_info_manager::reset() {
    records_ = {};
    // -1 is no level, so all four stores are overwritten with the emptied records.
    return save_to_client(-1);
}

bool stage_data_info_manager::save_to_client(int in_level, bool in_is_force) {
    for (int level = 0; level < LEVEL_COUNT; ++level)
        if (level == in_level || !is_level(in_level)) save_object(level).save(in_is_force);
    return true;
}

// The returned map is the live one, so whatever the caller puts in it becomes the difficulty's
// records.
stage_data_info_manager::dictionary* stage_data_info_manager::reset_dictionary(int in_level) {
    if (!is_level(in_level)) return nullptr;
    records_[in_level].clear();
    return &records_[in_level];
}

const stage_data_info_manager::dictionary* stage_data_info_manager::get_dictionary(int in_level) const {
    return is_level(in_level) ? &records_[in_level] : nullptr;
}

// An unknown level and a difficulty without records both give an empty object, not null.
engine::json stage_data_info_manager::save_info2(int in_level) const {
    engine::json saved = engine::json::object();
    if (!is_level(in_level)) return saved;
    for (const auto& [stage, record] : records_[in_level]) saved.set(stage, record.save());
    return saved;
}

bool stage_data_info_manager::load_info2(int in_level, const engine::json& in_data) {
    // Empties the difficulty before the data is looked at, so old records never mix with loaded
    // ones.
    dictionary* const records = reset_dictionary(in_level);
    if (!records) return false;
    for (const auto& [key, record] : in_data.members()) {
        // A name that reads as no number has no stage to stand under; giving it one would fold such records together
        // and write them back under a stage they never were.
        const double stage = engine::parse_number(key, std::nan(""));
        if (std::isnan(stage) || record.is_null()) continue;
        const int number = engine::to_int(stage);
        // Starts from a blank record, so when two names come to the same number the later one
        // replaces the earlier whole.
        records->insert_or_assign(number, stage_data_info{number}).first->second.load(record);
    }
    return !in_data.is_null();
}

} // namespace packbound::logic::stage_data::info
