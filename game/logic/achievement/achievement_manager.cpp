/*
 * Decides whether an achievement may be announced and passes it on as an event. A stage clear is
 * matched to its id first and then goes out through dispatch_complete, which asks game_etc_manager
 * whether the stage allows it.
 */
#include "game/logic/achievement/achievement_manager.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/util/text_format.h"

namespace packbound::logic::achievement {
namespace {

constexpr int MILESTONE_STAGE = 100;
/// The one condition text, the same in every language.
constexpr const char* CONDITION_KILL_MONSTERS = "몬스터 {0}마리 처치하기";
/// By difficulty; the hardest has none.
constexpr const char* MILESTONES[] = {achievement_enum::ID_STAGE_100_NORMAL_CLEAR,
                                      achievement_enum::ID_STAGE_100_HARD_CLEAR,
                                      achievement_enum::ID_STAGE_100_VERY_HAD_CLEAR};

} // namespace

// True means that the event went out, not that a listener handled it.
bool achievement_manager::dispatch_complete(const std::string& in_id) {
    if (!game_etc_manager::getInstance().is_play_service_use_enable_stage()) return false;
    dispatch_event(EVENT_COMPLETE, in_id);
    return true;
}

bool achievement_manager::check_complete_stage_clear(int in_level, int in_stage_lv) {
    if (!game_etc_manager::getInstance().is_play_service_use_enable_stage()) return false;
    // The range test has to stand before the lookup. Level 1 at stage 100 announces
    // ID_STAGE_100_HARD_CLEAR; level 3 or stage 101 gives false.
    return in_stage_lv == MILESTONE_STAGE && in_level >= 0 && in_level < std::ssize(MILESTONES) &&
           dispatch_complete(MILESTONES[in_level]);
}

// Asks for no permission from the stage, unlike the completions.
bool achievement_manager::dispatch_show() {
    dispatch_event(EVENT_SHOW);
    return true;
}

std::string achievement_manager::str_condition(int, int in_condition_value) const {
    return fill_text(CONDITION_KILL_MONSTERS, in_condition_value);
}

} // namespace packbound::logic::achievement
