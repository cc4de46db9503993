/*
 * Turns kills on the bridge into drops, on top of what the shared base class already lets fall.
 * The run's record decides what there is: it supplies the chance reward of an early wave, the full
 * pool for the last wave and the keeper's pieces, while this code picks the spots and passes the
 * rewards to the shared `make_reward`. The last kill of the final wave leads on to the stage-clear
 * drop, so both paths draw on the same record.
 */
#include "game/stages/infinite_bridge/util/util_reward.h"

#include "game/logic/infinite_bridge/infinite_bridge_enum.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"

namespace packbound::stages::infinite_bridge {
namespace {

/// The keeper's pieces fall a little apart.
constexpr double REBIRTH_PIECE_OFFSET = 30;

// Asks the reward list for a single destination and takes it, so each reward gets a spot of its
// own draw and two of them may share one.
int random_spot() { return obj::reward_list::make_dest_vec(1).front(); }

// Drops a reward without a fade and also enters it in the stage's gain panel, where the stage has
// one. The drop itself doesn't depend on the panel.
void drop_and_list(util_reward_abstract& io_maker, stage_ingame_abstract* in_stage, const obj::reward_data& in_reward,
                   double in_src_x, double in_src_y, int in_spot, double in_offset) {
    io_maker.make_reward(in_stage, in_reward.type(), in_reward.index(), in_reward.value(), in_src_x, in_src_y, in_spot,
                         in_offset, false, in_reward.additional_data());
    if (in_stage->gain_reward()) in_stage->gain_reward()->add_item(&in_reward);
}

} // namespace

bool util_reward::make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                                 double in_offset, bool in_is_last_monster, int in_monster_index) {
    // The base goes first, and its refusal ends the call before the bridge adds anything.
    if (!util_reward_abstract::make_reward_after_monster_dead(in_stage, in_src_x, in_src_y, in_offset,
                                                              in_is_last_monster, in_monster_index))
        return false;
    game_data& run = *as_bridge(in_stage).game_data();
    if (run.wave_phase == logic::infinite_bridge::infinite_bridge_enum::MAX_WAVE) {
        // In the final wave no early reward is drawn: earlier kills add nothing here and the last
        // one shows the pool.
        if (in_is_last_monster) make_reward_after_stage_clear(in_stage, in_src_x, in_src_y, in_offset, false);
    } else if (const std::optional<obj::reward_data> early = run.get_random_reward_during_game(run.wave_phase)) {
        drop_and_list(*this, in_stage, *early, in_src_x, in_src_y, random_spot(), in_offset);
    }
    return true;
}

// Only the keeper is handled here; another boss takes the base's drops.
bool util_reward::make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                              int in_monster_index) {
    if (in_monster_index != obj::monster_enum::INDEX_REBIRTH_KEEPER)
        return util_reward_abstract::make_reward_after_boss_dead(in_stage, in_src_x, in_src_y, in_monster_index);
    game_data& run = *as_bridge(in_stage).game_data();
    if (!run.make_rebirth_piece()) return false;
    // Pieces go straight to `make_reward`, past `drop_and_list`, so this call doesn't enter them
    // in the gain panel.
    for (const obj::reward_data& piece : run.gain_rebirth_piece_vec())
        make_reward(in_stage, piece.type(), piece.index(), piece.value(), in_src_x, in_src_y, random_spot(),
                    REBIRTH_PIECE_OFFSET, false, piece.additional_data());
    return true;
}

// Only shows them: the floor's clear grants them whether they were picked up or not.
bool util_reward::make_reward_after_stage_clear(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                                double in_offset, bool /*in_is_alpha_ani*/) {
    // The pool falls without a fade, however the clear asks.
    for (const obj::reward_data& reward : as_bridge(in_stage).game_data()->gain_reward_vec())
        drop_and_list(*this, in_stage, reward, in_src_x, in_src_y, random_spot(), in_offset);
    return true;
}

// The checks run in this order because `as_bridge` may only be applied once the stage is known to
// be the bridge. After that the reward is recorded, listed if there is a panel, and dropped.
bool util_reward::make_reward_during_game(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index,
                                          double in_reward_value, double in_src_x, double in_src_y, int in_dest_index,
                                          double in_offset, bool in_is_alpha_ani,
                                          engine::ref<engine::object> in_additional_info) {
    // Another stage's record is not the bridge's, whatever it holds.
    if (!in_stage || !is_bridge_stage(in_stage) || !as_bridge(in_stage).game_data()) return false;
    const obj::reward_data reward{in_reward_type, in_reward_index, in_reward_value, 1};
    as_bridge(in_stage).game_data()->add_reawrd_during_game(reward);
    if (in_stage->gain_reward()) in_stage->gain_reward()->add_item(&reward);
    // The additional info is moved, so it must not be used after this call.
    make_reward(in_stage, in_reward_type, in_reward_index, in_reward_value, in_src_x, in_src_y, in_dest_index,
                in_offset, in_is_alpha_ani, std::move(in_additional_info));
    return true;
}

} // namespace packbound::stages::infinite_bridge
