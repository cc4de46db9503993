#pragma once

#include "game/stages/ingame_abstract/util/util_reward_abstract.h"

namespace packbound::stages::dungeon {

/// The dungeon's drops: a kill may let one of the act's rewards out early, the last monster of an act drops the rest,
/// and the boss drops those of the fifth act.
class util_reward : public util_reward_abstract {
public:
    bool make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                        double in_offset, bool in_is_last_monster, int in_monster_index) override;
    bool make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                     int in_monster_index) override;

private:
    /// Drops every reward still rolled for that act, from 1 to 5.
    bool make_dungeon_reward_after_act_clear(stage_ingame_abstract* in_stage, position in_src, double in_offset,
                                             bool in_is_alpha_ani, int in_act);
};

} // namespace packbound::stages::dungeon
