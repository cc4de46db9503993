#pragma once

#include "game/logic/util/position.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/stages/ingame_abstract/battle_parts.h"

namespace packbound::stages {

/// Drops coins where monsters fall and counts them into the run. A mode extends it with drops of its own.
class util_reward_abstract : public engine::object {
public:
    /// False for the summoned monsters, which drop nothing.
    virtual bool make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                                double in_offset, bool in_is_last_monster, int in_monster_index);
    virtual bool make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                             int in_monster_index);

    /// A coin counts into the current wave when it drops, whether or not it is ever picked up.
    virtual bool make_reward_gold(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y, int in_count,
                                  double in_offset);
    /// The rewards of a cleared stage; none in the base.
    virtual bool make_reward_after_stage_clear(stage_ingame_abstract* /*in_stage*/, double /*in_src_x*/,
                                               double /*in_src_y*/, double /*in_offset*/, bool /*in_is_alpha_ani*/) {
        return false;
    }
    /// Throws a reward to one of five spots around the source, `in_offset` further out, or fades it in there.
    virtual bool make_reward(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index,
                             double in_reward_value, double in_src_x, double in_src_y, int in_dest_index,
                             double in_offset, bool in_is_alpha_ani,
                             engine::ref<engine::object> in_additional_info = {});
    /// Nothing to let go of in the base.
    virtual bool clear() { return true; }

protected:
    static constexpr int MAX_GOLD_COUNT = 3;
    static constexpr int MIN_GOLD_COUNT = 1;

    int random_gold_count() const;
};

/// Drops coins as `make_reward_gold` does, counted into the named wave (-1 for the current one): a mode whose boss's
/// coins belong to the boss's act names it, since by the time they fall the fight may have moved the wave on.
bool make_reward_gold_of_wave(util_reward_abstract& in_util, stage_ingame_abstract* in_stage, double in_src_x,
                              double in_src_y, int in_count, double in_offset, int in_wave);
/// A boss's coins, 3, 3 and 3 and then `in_last_ring_count` in rings that spread further out, counted as above.
void make_boss_coins_of_wave(util_reward_abstract& in_util, stage_ingame_abstract* in_stage, double in_src_x,
                             double in_src_y, int in_last_ring_count, int in_wave);

} // namespace packbound::stages
