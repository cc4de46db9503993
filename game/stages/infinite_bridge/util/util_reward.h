#pragma once

#include "game/stages/ingame_abstract/util/util_reward_abstract.h"

namespace packbound::stages::infinite_bridge {

namespace util {

/// The bridge's drops: beside the coins, a kill in the first two waves may let one of the floor's rewards out, the
/// last kill of the third shows them all, and the keeper leaves its rebirth pieces.
class util_reward : public util_reward_abstract {
public:
    bool make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                        double in_offset, bool in_is_last_monster, int in_monster_index) override;
    bool make_reward_after_stage_clear(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                       double in_offset, bool in_is_alpha_ani) override;
    bool make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                     int in_monster_index) override;
    /// Records what a cloud gave and drops it on the spot given, carrying the record given with it.
    bool make_reward_during_game(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index,
                                 double in_reward_value, double in_src_x, double in_src_y, int in_dest_index,
                                 double in_offset, bool in_is_alpha_ani,
                                 engine::ref<engine::object> in_additional_info);
};
} // namespace util
using namespace util;

} // namespace packbound::stages::infinite_bridge
