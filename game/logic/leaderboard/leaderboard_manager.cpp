/*
 * Turns game results into one number per board and announces it as an event; the listeners do the
 * submitting. Each score passes through dispatch_submit, which holds the rule on where scores may
 * go out. Showing a board is not bound by that rule.
 */
#include "game/logic/leaderboard/leaderboard_manager.h"

#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/leaderboard/leaderboard_enum.h"
#include "game/logic/log/log.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"

namespace packbound::logic::leaderboard {
namespace {

constexpr const char* TAG = "leaderboard_manager";
/// A difficulty or a boss-dungeon level is worth this much more than the one before.
constexpr int BAND = 100;

} // namespace

// True means that the event was dispatched, not that a service accepted the score.
bool leaderboard_manager::dispatch_submit(const std::string& in_id, double in_value) {
    if (!game_etc_manager::getInstance().is_play_service_use_enable_stage()) return false;
    dispatch_event(EVENT_SUBMIT, in_id, in_value);
    return true;
}

bool leaderboard_manager::dispatch_show(int in_id) {
    dispatch_event(EVENT_SHOW, in_id);
    return true;
}

bool leaderboard_manager::clear_stage(int in_level, int in_stage_lv) {
    using namespace stage_data::stage_data_enum;
    // Only these two difficulties are lifted by a band. For a level value of 2, stage 15 scores 2
    // * 100 + 15 = 215, while an unlifted level scores 15. The bands stay apart as long as stage
    // numbers are below 100.
    const bool has_band = in_level == LEVEL_HARD || in_level == LEVEL_VERY_HARD;
    return dispatch_submit(leaderboard_enum::ID_STAGE(), (has_band ? in_level * BAND : 0) + in_stage_lv);
}

bool leaderboard_manager::infinite_bridge_clear(int in_stage_lv) {
    // The floor is tested first, so a floor below 1 sends no event, and the trace follows only a
    // dispatched score.
    if (in_stage_lv < 1 || !dispatch_submit(leaderboard_enum::ID_INFINITE_BRIDGE(), in_stage_lv)) return false;
    log::log::getInstance().print_trace(TAG, "infinite_bridge_clear : " + std::to_string(in_stage_lv));
    return true;
}

bool leaderboard_manager::boss_dungeon_end(int in_clear_count, int in_clear_act) {
    if (in_clear_count < 0 || in_clear_act < 0) return false;
    // Asked here as well as in dispatch_submit, so the dungeon table is not consulted where no
    // score may go out.
    if (!game_etc_manager::getInstance().is_play_service_use_enable_stage()) return false;
    if (in_clear_count > boss_dungeon::data::local_data::getInstance().last_index()) return false;
    // The clear count outweighs the act: 3 clears and act 7 give (3 + 1) * 100 + 7 = 407, and no
    // clears with act 7 give 107.
    const int score = (in_clear_count + 1) * BAND + in_clear_act;
    if (!dispatch_submit(leaderboard_enum::ID_BOSS_DUNGEON(), score)) return false;
    log::log::getInstance().print_trace(TAG, "boss dungeon score : " + std::to_string(score));
    return true;
}

bool leaderboard_manager::refresh_stat() {
    // Spares the summing below when the result could not be sent.
    if (!game_etc_manager::getInstance().is_play_service_use_enable_stage()) return false;
    const obj::unit_stat& hero = obj::hero_manager::getInstance().stat();
    double attack = hero.attack();
    double defence = hero.defence();
    for (const auto& pet : obj::pet_info_manager::getInstance().data()) {
        attack += pet->stat().attack();
        defence += pet->stat().defence();
    }
    // The defence total is submitted only if the attack total went out.
    return dispatch_submit(leaderboard_enum::ID_ATK_TOTAL(), attack) &&
           dispatch_submit(leaderboard_enum::ID_DEF_TOTAK(), defence);
}

} // namespace packbound::logic::leaderboard
