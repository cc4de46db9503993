#pragma once

#include "game/stages/ingame_abstract/util/util_reward_abstract.h"

namespace packbound::stages::cube_dungeon::util {

/// The weekday dungeons' one drop: a cube of the fallen monster's pet, when the cube monster falls, or failing that
/// the last monster. No coins fall here.
class util_reward : public util_reward_abstract {
public:
    bool make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                        double in_offset, bool in_is_last_monster, int in_monster_index) override;
    bool make_reward_after_boss_dead(stage_ingame_abstract*, double, double, int) override { return false; }
};

} // namespace packbound::stages::cube_dungeon::util
