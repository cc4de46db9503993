#pragma once

#include "game/stages/boss_dungeon/act_game_data.h"
#include "game/stages/dungeon/game_data.h"

namespace packbound::stages::boss_dungeon {

struct act_probe {
    /// The coins' gold booked to an act, 1 to 10; 0 outside them.
    static int act_gold(const act_game_data& in_run, int in_act) {
        const auto& gold = in_run.records().gain_gold_act_vec_;
        return in_act >= 1 && in_act <= std::ssize(gold) ? gold[in_act - 1] : 0;
    }
};

} // namespace packbound::stages::boss_dungeon

namespace packbound::stages::dungeon {

struct act_probe {
    /// The coins' gold booked to an act by its index, 0 to 4; 0 outside them.
    static int act_gold(const game_data& in_run, int in_act_index) {
        const auto& gold = in_run.gain_gold_act_vec_;
        return in_act_index >= 0 && in_act_index < std::ssize(gold) ? gold[in_act_index] : 0;
    }
};

} // namespace packbound::stages::dungeon
