#pragma once

#include "game/stages/ingame_abstract/game_data_abstract.h"

namespace packbound::stages::cube_dungeon {

class brain;

/// The record of one run in a weekday dungeon. It pays at most one cube, and only for a cleared wave.
class game_data : public game_data_abstract {
public:
    /// Begins a run: the seventh entry into a dungeon is marked for the certain grade-A cube, and the mark is spent at
    /// once, whatever the run's outcome, so that its count starts again here and on the server.
    bool reset() override;
    /// Picks which of the dungeon's monsters carries the cube; false without a row or monsters.
    bool set_cube_monster_index(int in_dungeon_index, const brain* in_brain);
    /// False for nothing, or once a cube is held.
    bool push_reward(obj::reward_data in_reward);
    /// Grants the cube of a cleared run, once.
    bool take_reward();

    bool did_clear() const { return wave_phase - 1 >= 1; }
    /// Whether a cube has dropped in this run.
    bool did_take_reward() const { return !gain_reward_vec_.empty(); }
    bool is_fix_cube_grade_a() const { return is_fix_cube_grade_a_; }
    int cube_monster_index() const { return cube_monster_index_; }
    bool clear() override;

private:
    std::vector<obj::reward_data> gain_reward_vec_;
    bool is_fix_cube_grade_a_ = false;
    int cube_monster_index_ = -1;
};

} // namespace packbound::stages::cube_dungeon
