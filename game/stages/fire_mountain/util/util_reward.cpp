/*
 * Drops the rewards that were rolled ahead for each act as its monsters die. An ordinary kill may
 * let one fall early, the last monster of a group releases what is left of the act's list, and the
 * boss does so for the tenth act. The lists and the booking live in the run data, while `show`
 * puts a reward on the field and into the gained list. Acts count from 1 and the lists from 0,
 * hence the `- 1` wherever the run is asked.
 */
#include "game/stages/fire_mountain/util/util_reward.h"

#include "engine/runtime/random.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/fire_mountain/game_data.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"

namespace packbound::stages::fire_mountain::util {
namespace {

constexpr int BOSS_ACT = logic::boss_dungeon::boss_dungeon_enum::MAX_ACT;
constexpr double ACT_CLEAR_OFFSET = 60;

// Null when the stage is no act stage or its run data is of another kind; callers then give up
// with false.
game_data* run_of(stage_ingame_abstract* in_stage) {
    boss_dungeon::act_stage* const stage = boss_dungeon::as_act_stage(in_stage);
    return stage ? dynamic_cast<game_data*>(act_data_of(*stage)) : nullptr;
}

void show(util_reward_abstract& io_maker, stage_ingame_abstract* in_stage, const obj::reward_data& in_reward,
          double in_src_x, double in_src_y, int in_spot, double in_offset, bool in_is_alpha_ani = false) {
    io_maker.make_reward(in_stage, in_reward.type(), in_reward.index(), in_reward.value(), in_src_x, in_src_y, in_spot,
                         in_offset, in_is_alpha_ani, in_reward.additional_data());
    // The gained list is optional; without it the reward still falls.
    if (in_stage->gain_reward()) in_stage->gain_reward()->add_item(&in_reward);
}

} // namespace

bool util_reward::make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                                 double in_offset, bool in_is_last_monster, int in_monster_index) {
    // The shared part runs first, and its false ends the call before any act reward is touched.
    if (!util_reward_abstract::make_reward_after_monster_dead(in_stage, in_src_x, in_src_y, in_offset,
                                                              in_is_last_monster, in_monster_index))
        return false;
    game_data* const run = run_of(in_stage);
    if (!run) return false;
    // While the boss's phase lasts, other kills leave the act's list alone, so it stays whole for
    // the boss's death.
    if (run->is_boss_appear_phase()) return true;
    if (in_is_last_monster) {
        make_dungeon_reward_after_act_clear(in_stage, in_src_x, in_src_y, ACT_CLEAR_OFFSET, false, run->wave_phase);
        return true;
    }
    // The run may answer with nothing, which is still a success. The landing spot is one of 0 to
    // 4: a draw of 0.7 gives 3.
    if (const std::optional<obj::reward_data> early = run->get_random_reward_during_game(run->wave_phase - 1))
        show(*this, in_stage, *early, in_src_x, in_src_y, static_cast<int>(engine::random() * 5), in_offset);
    return true;
}

bool util_reward::make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                              int /*in_monster_index*/) {
    if (!in_stage) return false;
    // The boss's coins are the tenth act's, though its death may have moved the act on.
    make_boss_coins_of_wave(*this, in_stage, in_src_x, in_src_y, random_gold_count(), BOSS_ACT);
    // The answer is ignored on purpose of the result: a boss with no rolled rewards left still
    // counts as handled.
    make_dungeon_reward_after_act_clear(in_stage, in_src_x, in_src_y, ACT_CLEAR_OFFSET, false, BOSS_ACT);
    return true;
}

bool util_reward::make_dungeon_reward_after_act_clear(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                                      double in_offset, bool in_is_alpha_ani, int in_act) {
    game_data* const run = run_of(in_stage);
    if (!run) return false;
    boss_dungeon::act_game_data::reward_vec* const rolled = run->get_gain_reward(in_act - 1);
    if (!rolled || rolled->empty()) return false;
    // The landing spots are drawn before the field layer is asked for.
    const std::vector<int> spots = obj::reward_list::make_dest_vec(static_cast<int>(rolled->size()));
    // Leaving here keeps the rolled list as it was, since it is emptied only at the end.
    if (!in_stage->reward_list()) return false;
    std::size_t made = 0;
    for (obj::reward_data reward : *rolled) {
        if (made >= spots.size()) break;
        // A reward that the run refuses to book does not fall and uses up no landing spot, because
        // `made` advances only for those shown.
        if (!run->push_reward_during_game(in_act - 1, reward)) continue;
        show(*this, in_stage, reward, in_src_x, in_src_y, spots[made++], in_offset, in_is_alpha_ani);
    }
    // Emptying the list keeps a second call for the same act from dropping the rewards again; it
    // stops at the empty check above.
    rolled->clear();
    return true;
}

} // namespace packbound::stages::fire_mountain::util
