#pragma once

#include "game/stages/ingame_abstract/util/util_reward_abstract.h"

namespace packbound::stages::game::util {

/// The campaign's drops: beside the coins, a kill may let something out of the chest early, and a boss all of it.
class util_reward : public util_reward_abstract {
public:
    bool make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                        double in_offset, bool in_is_last_monster, int in_monster_index) override;
    bool make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                     int in_monster_index) override;
    bool make_reward_after_stage_clear(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                       double in_offset, bool in_is_alpha_ani) override;
    /// Records and drops what a cloud or an advert gave; the drop carries `in_additional_info`.
    bool make_reward_during_game(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index,
                                 double in_reward_value, double in_src_x, double in_src_y, int in_dest_index,
                                 double in_offset, bool in_is_alpha_ani,
                                 engine::ref<engine::object> in_additional_info = nullptr);
};

} // namespace packbound::stages::game::util
