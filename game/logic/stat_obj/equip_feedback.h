#pragma once

#include "game/logic/leaderboard/leaderboard_manager.h"
#include "game/sound/sound_manager.h"

namespace packbound::logic::stat_obj {

/// What ends every change of a wearer's equipment or cube: its sound and, when something was put on, new scores.
inline void finish_equip(bool in_need_scores) {
    sound_manager::getInstance().play_effect(sound_enum::SOUND_EQUIPMENT_EQUIP);
    if (in_need_scores) leaderboard::leaderboard_manager::getInstance().refresh_stat();
}

} // namespace packbound::logic::stat_obj
