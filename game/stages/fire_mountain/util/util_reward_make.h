#pragma once

#include "game/stages/boss_dungeon/act_game_data.h"

namespace packbound::contents::fire_mountain::logic::data {
class fire_mountain_data;
}

namespace packbound::stages::fire_mountain::util {

/// Rolls every act's rewards of a fire mountain run ahead from the table's row; it keeps nothing between runs.
class util_reward_make {
public:
    /// Appends one list for each act. False without a row or its rewards.
    bool set_info(std::vector<boss_dungeon::act_game_data::reward_vec>& out_lists,
                  const contents::fire_mountain::logic::data::fire_mountain_data* in_record,
                  int in_boss_deck_index) const;
};

} // namespace packbound::stages::fire_mountain::util
