#pragma once

#include "game/stages/ingame_abstract/util/util_reward_abstract.h"

namespace packbound::stages::fire_mountain::util {

/// What falls in the fire mountain: coins from every kill, now and then one of the act's rolled rewards, and all that
/// are left with a group's last monster or the boss. Each is booked to its act as it falls.
class util_reward : public util_reward_abstract {
public:
    bool make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                        double in_offset, bool in_is_last_monster, int in_monster_index) override;
    bool make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                     int in_monster_index) override;

private:
    /// Every reward still rolled for the act falls, fading in where it lands or flying there; the list is emptied.
    bool make_dungeon_reward_after_act_clear(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                             double in_offset, bool in_is_alpha_ani, int in_act);
};

} // namespace packbound::stages::fire_mountain::util
