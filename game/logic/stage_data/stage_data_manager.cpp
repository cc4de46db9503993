/*
 * Keeps the player's place in the campaign: the difficulty in use and, for each of the four, the
 * selected stage and the furthest stage cleared. The tests of access build on one another:
 * is_enable_play() asks is_clear(), which asks is_enable_level(), which asks is_clear() for the
 * difficulty below. A won battle goes through clear_challenge_stage() first and
 * set_current_stage_when_clear_this_time() after, which reads the win the first one noted. The
 * setters save once the fields have changed; load() replaces the fields and announces the
 * selection without saving.
 */
#include "game/logic/stage_data/stage_data_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/numbers.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/conf.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stage_data/data/local_data.h"
#include "game/logic/stage_data/data/save_data.h"
#include "game/logic/stage_data/stage_data_connect_manager.h"
#include "game/logic/util/util_time.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound::logic::stage_data {

using namespace stage_data_enum;
using data::stage_table;

namespace {

/// Up to this stage every floor ends with a boss; beyond it, every second floor.
constexpr int LAST_STAGE_WITH_BOSS_EVERY_FLOOR = 100;

// By level.
constexpr const char* KEYS_LAST_CLEAR_STAGE[] = {
    stage_data_manager::KEY_LAST_CLEAR_STAGE_NORMAL, stage_data_manager::KEY_LAST_CLEAR_STAGE_HARD,
    stage_data_manager::KEY_LAST_CLEAR_STAGE_VERY_HARD, stage_data_manager::KEY_LAST_CLEAR_STAGE_BLOOD};
// save() and load() walk both key arrays with the level as index, so their order has to follow
// LEVEL_NORMAL to LEVEL_BLOOD.
constexpr const char* KEYS_CURRENT_STAGE[] = {
    stage_data_manager::KEY_CURRENT_STAGE_NORMAL, stage_data_manager::KEY_CURRENT_STAGE_HARD,
    stage_data_manager::KEY_CURRENT_STAGE_VERY_HARD, stage_data_manager::KEY_CURRENT_STAGE_BLOOD};

void save_progress() { data::save_data_etc::getInstance().save(); }

/// The table of a difficulty; null for a value that is none.
const stage_table* table_of(int in_level) {
    // The reward search below dereferences the result for each level under LEVEL_COUNT without a
    // test, so a new level needs its case here.
    switch (in_level) {
    case LEVEL_NORMAL: return &data::local_data_normal::getInstance();
    case LEVEL_HARD: return &data::local_data_hard::getInstance();
    case LEVEL_VERY_HARD: return &data::local_data_very_hard::getInstance();
    case LEVEL_BLOOD: return &data::local_data_blood::getInstance();
    default: return nullptr;
    }
}

std::string str_level_word(int in_level) {
    switch (in_level) {
    case LEVEL_HARD: return lang_text(lang_enum::TXT_LV_HARD2);
    case LEVEL_VERY_HARD: return lang_text(lang_enum::TXT_LV_VERY_HARD2);
    case LEVEL_BLOOD: return lang_text(lang_enum::TXT_LV_BLOOD2);
    default: return {};
    }
}

} // namespace

int stage_data_manager::final_stage() const {
    const stage_table* table = table_of(current_level_);
    return table ? table->final_stage() : -1;
}

std::string stage_data_manager::current_stage_for_log() const { return to_text(current_stage()) + "F"; }

int stage_data_manager::get_current_stage_using_level(int in_level) const {
    return is_level(in_level) ? current_stages_[in_level] : 0;
}

int stage_data_manager::get_last_clear_stage_using_level(int in_level) const {
    return is_level(in_level) ? last_clear_stages_[in_level] : 0;
}

int stage_data_manager::get_challenge_stage_using_level(int in_level) const {
    if (!is_level(in_level)) return 0;
    const int cleared = last_clear_stages_[in_level];
    // With nothing cleared, stage 0 has no row and the answer is 1. With 37 cleared it is 38 if
    // the table has that row, otherwise it stays 37.
    if (!get_data_using_level(in_level, cleared)) return 1;
    return get_data_using_level(in_level, cleared + 1) ? cleared + 1 : cleared;
}

// The question recurses downward through is_clear(): blood opens once stage 100 is cleared in very
// hard, hard and normal alike, and the chain ends at normal, which is open from the start. Test
// mode answers true for any number.
bool stage_data_manager::is_enable_level(int in_level) const {
    if (conf::is_test() || in_level == LEVEL_NORMAL) return true;
    return is_level(in_level) && is_clear(in_level - 1, STAGE_LV_FOR_NEXT_LEVEL);
}

bool stage_data_manager::is_clear(int in_level, int in_stage) const {
    return is_level(in_level) && is_enable_level(in_level) && in_stage <= last_clear_stages_[in_level];
}

bool stage_data_manager::is_enable_play(int in_level, int in_stage) const {
    if (conf::is_test()) return true;
    if (in_stage < 1) return false;
    if (in_level >= LEVEL_HARD && in_level <= LEVEL_BLOOD && !is_enable_level(in_level - 1)) return false;
    // Stage 1 asks for stage 0, which counts as cleared in any open level because the record
    // starts at 0. With a record of 12, stage 13 passes and 14 does not.
    return is_clear(in_level, in_stage - 1);
}

bool stage_data_manager::clear_challenge_stage(int in_level, int in_stage) {
    // Noted even for a replayed stage that sets no record, since
    // set_current_stage_when_clear_this_time() moves on from any win.
    last_game_clear_stage_ = in_stage;
    if (!is_level(in_level) || in_stage <= last_clear_stages_[in_level]) return false;
    last_clear_stages_[in_level] = in_stage;
    save_progress();
    return true;
}

bool stage_data_manager::set_current_stage_using_level(int in_level, int in_stage, bool in_is_send_server) {
    // The row test is needed beside is_enable_play(), which lets through the number after a
    // cleared final stage, and any number in test mode.
    if (!is_enable_play(current_level_, in_stage) || !get_data_using_level(current_level_, in_stage)) return false;
    if (is_level(in_level)) current_stages_[in_level] = in_stage;
    save_progress();
    dispatch_select_current_stage();
    if (in_is_send_server) stage_data_connect_manager::getInstance().current_stage_set(in_level, in_stage);
    return true;
}

bool stage_data_manager::set_current_stage_when_clear_this_time() {
    if (last_game_clear_stage_ == -1) return false;
    // Replaying stage 12 with 40 cleared selects 13; winning 41 for the first time selects 42 if
    // the table goes on. After the final stage the smaller value is that stage itself, so the
    // selection stays there.
    set_current_stage_using_level(current_level_, std::min(last_game_clear_stage_ + 1, challenge_stage()), false);
    // Forgetting the win makes a second call return false until another one is recorded.
    reset_did_clear_challenge_stage_this_time();
    return true;
}

bool stage_data_manager::current_level_set(int in_level, bool in_need_send_server) {
    // is_level() is tested as well because is_enable_level() accepts any number in test mode.
    if (!is_level(in_level) || !is_enable_level(in_level)) return false;
    current_level_ = in_level;
    save_progress();
    if (in_need_send_server) stage_data_connect_manager::getInstance().current_level_set(in_level);
    return true;
}

bool stage_data_manager::reset() {
    current_level_ = LEVEL_NORMAL;
    current_stages_ = FIRST_CURRENT_STAGES;
    last_clear_stages_ = FIRST_LAST_CLEAR_STAGES;
    reset_did_clear_challenge_stage_this_time();
    save_progress();
    dispatch_select_current_stage();
    return true;
}

const data::stage_data* stage_data_manager::get_data_using_level(int in_level, int in_stage) const {
    const stage_table* table = table_of(in_level);
    return table ? table->get_data_using_level(in_stage) : nullptr;
}

std::optional<std::vector<const data::stage_data*>>
stage_data_manager::get_stage_data_vec_using_range(int in_level, int in_start_stage, int in_end_stage) const {
    const stage_table* table = table_of(in_level);
    if (!table) return std::nullopt;
    std::vector<const data::stage_data*> rows;
    // A reference, because the addresses of the table's own rows are returned; a copy would die at
    // the end of each pass.
    for (const data::stage_data& row : table->data()) {
        if (row.stage() >= in_start_stage && row.stage() <= in_end_stage) rows.push_back(&row);
    }
    return rows;
}

bool stage_data_manager::is_boss_stage(int in_stage) {
    // Stage 100 still has its boss, since 100 % 10 is 0. From 101 on the step is 20: 110 leaves 10
    // and has none, 120 leaves 0 and has one.
    const int floors_per_boss = in_stage > LAST_STAGE_WITH_BOSS_EVERY_FLOOR ? 2 : 1;
    return in_stage % (floors_per_boss * MAX_STAGE_IN_FLOOR) == 0;
}

int stage_data_manager::get_stage_lv_floor_start(int in_stage) {
    // One is taken off first so that a floor's last stage stays with it: 10 gives floor(0.9) * 10
    // + 1 = 1, while 11 gives floor(1.0) * 10 + 1 = 11. The 1.0 keeps the division fractional.
    return engine::to_int(std::floor((in_stage - 1.0) / MAX_STAGE_IN_FLOOR) * MAX_STAGE_IN_FLOOR + 1);
}

int stage_data_manager::get_stage_lv_floor_end(int in_stage) {
    return get_stage_lv_floor_start(in_stage) + MAX_STAGE_IN_FLOOR - 1;
}

std::optional<stage_data_level>
stage_data_manager::get_min_stage_level_data_include_reward(int in_reward_type, int in_reward_index,
                                                            bool in_is_except_already_have_stage) const {
    // Levels are tried in rising order and the first hit ends the search, so stage 90 of normal
    // comes before stage 5 of hard.
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        const data::stage_data* row = table_of(level)->get_min_stage_level_data_include_reward(
            in_reward_type, in_reward_index, in_is_except_already_have_stage);
        if (row) return stage_data_level{level, row->stage()};
    }
    return std::nullopt;
}

std::string stage_data_manager::str_take_path(int in_level, int in_stage) const {
    return lang_text(lang_enum::TXT_TAKE_PATH, get_stage_lv_floor_start(in_stage), get_stage_lv_floor_end(in_stage),
                     str_level_word(in_level));
}

bool stage_data_manager::check_enter_stage(int in_level, int in_stage) {
    if (is_enable_play(in_level, in_stage)) return true;
    popup_manager::getInstance().show_common_popup(lang_text(lang_enum::TXT_ENTER_UNABLE),
                                                   common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
    return false;
}

bool stage_data_manager::check_enable_start2(int in_level, int in_stage, bool in_need_notice) {
    // The notice of a locked stage appears whatever in_need_notice says; the flag governs just the
    // cooltime popup.
    if (!check_enter_stage(in_level, in_stage)) return false;
    const int remain_sec = info::stage_data_info_manager::getInstance().get_cooltime_remain_sec(in_level, in_stage);
    if (remain_sec < 1) return true;
    const std::optional<time_data> wait = util_time::time_to_str(remain_sec);
    if (!in_need_notice) return false;
    // From the hub the player is led to the map, where another stage can be chosen.
    const auto open_map_from_world = [] {
        if (stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD)
            popup_manager::getInstance().show(popup_enums::POPUP_MAP);
    };
    popup_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_ENTER_UNABLE2, wait->min(), wait->sec()),
        common_popup_btn_data{common_popup::BTN_CONFIRM, {this, open_map_from_world}});
    return false;
}

bool stage_data_manager::check_enable_start(bool in_need_notice) {
    return conf::is_test() || check_enable_start2(current_level_, current_stage(), in_need_notice);
}

engine::json stage_data_manager::save() const {
    // last_game_clear_stage_ is left out, so a win that has not yet moved the selection is not
    // part of the saved progress.
    engine::json saved;
    for (int level = 0; level < LEVEL_COUNT; ++level)
        saved.set(KEYS_LAST_CLEAR_STAGE[level], last_clear_stages_[level]);
    for (int level = 0; level < LEVEL_COUNT; ++level) saved.set(KEYS_CURRENT_STAGE[level], current_stages_[level]);
    saved.set(KEY_CURRENT_LEVEL, current_level_);
    return saved;
}

bool stage_data_manager::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    // The first values go in before reading, so that blood, when its keys are absent, does not
    // keep the progress held before the load.
    current_level_ = LEVEL_NORMAL;
    current_stages_ = FIRST_CURRENT_STAGES;
    last_clear_stages_ = FIRST_LAST_CLEAR_STAGES;
    // Older saves have no blood difficulty: its stages keep their first values.
    const auto read_stages = [&in_data](const auto& in_keys, std::array<int, LEVEL_COUNT>& in_stages) {
        for (int level = 0; level < LEVEL_COUNT; ++level) {
            if (level != LEVEL_BLOOD || in_data.has(in_keys[level]))
                in_stages[level] = in_data[in_keys[level]].as_int();
        }
    };
    read_stages(KEYS_LAST_CLEAR_STAGE, last_clear_stages_);
    read_stages(KEYS_CURRENT_STAGE, current_stages_);
    // Stored as read, without is_level(). For a value outside the four, current_stage() answers 0,
    // and challenge_stage() and final_stage() answer -1.
    current_level_ = in_data[KEY_CURRENT_LEVEL].as_int();
    dispatch_select_current_stage();
    return true;
}

} // namespace packbound::logic::stage_data
