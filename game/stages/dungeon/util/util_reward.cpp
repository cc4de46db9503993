/*
 * Turns kills into drops from the reward lists that the run's game data holds for its acts. A kill
 * that dropped coins may let one reward out early, the last kill of an ordinary act drops what is
 * left, and the boss's death drops coins and then the fifth act's list. Whatever lands is also
 * shown in the gain panel if the stage has one. Acts count from 1 and list slots from 0, so act 3
 * reads slot 2.
 */
#include "game/stages/dungeon/util/util_reward.h"

#include "engine/runtime/random.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"

namespace packbound::stages::dungeon {
namespace {

constexpr int EARLY_SPOTS = 5;
/// How far from the source an act's rewards land.
constexpr double ACT_DROP_OFFSET = 60;

void show_gained(stage_ingame_abstract* in_stage, const obj::reward_data& in_reward) {
    if (in_stage->gain_reward()) in_stage->gain_reward()->add_item(&in_reward);
}

} // namespace

bool util_reward::make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                                 double in_offset, bool in_is_last_monster, int in_monster_index) {
    // Summoned monsters drop no coins, but an act's rewards still drop when one of them is the last to fall.
    const bool dropped_coins = util_reward_abstract::make_reward_after_monster_dead(
        in_stage, in_src_x, in_src_y, in_offset, in_is_last_monster, in_monster_index);
    game_data& run = *as_dungeon(in_stage).game_data();
    // In the boss phase even the last monster does not empty the act's list: it goes on to the
    // early draw like other kills, and the list waits for make_reward_after_boss_dead.
    if (!run.is_boss_appear_phase() && in_is_last_monster)
        return make_dungeon_reward_after_act_clear(in_stage, position{in_src_x, in_src_y}, ACT_DROP_OFFSET, false,
                                                   run.wave_phase);
    if (!dropped_coins) return false;
    if (const std::optional<obj::reward_data> early = run.get_random_reward_during_game(run.wave_phase - 1)) {
        // Cutting off the fraction gives a spot from 0 to 4; a draw of 0.37 makes 1.85 and so spot
        // 1.
        const int spot = static_cast<int>(engine::random() * EARLY_SPOTS);
        make_reward(in_stage, early->type(), early->index(), early->value(), in_src_x, in_src_y, spot, in_offset, false,
                    early->additional_data());
        show_gained(in_stage, *early);
    }
    return true;
}

bool util_reward::make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                              int /*in_monster_index*/) {
    if (!in_stage) return false;
    // The boss's coins are the fifth act's, though its death may have moved the act on by now.
    make_boss_coins_of_wave(*this, in_stage, in_src_x, in_src_y, random_gold_count(),
                            logic::dungeon::dungeon_enum::MAX_ACT);
    return make_dungeon_reward_after_act_clear(in_stage, position{in_src_x, in_src_y}, ACT_DROP_OFFSET, false,
                                               logic::dungeon::dungeon_enum::MAX_ACT);
}

bool util_reward::make_dungeon_reward_after_act_clear(stage_ingame_abstract* in_stage, position in_src,
                                                      double in_offset, bool in_is_alpha_ani, int in_act) {
    game_data& run = *as_dungeon(in_stage).game_data();
    game_data::reward_vec* const rolled = run.get_gain_reward(in_act - 1);
    if (!rolled || rolled->empty()) return false;
    const std::vector<int> spots = obj::reward_list::make_dest_vec(static_cast<int>(rolled->size()));
    // Moves on only when a reward is accepted, so a refused one leaves no gap. If the second of
    // three is refused, the first and third take spots[0] and spots[1].
    std::size_t next_spot = 0;
    for (obj::reward_data reward : *rolled) {
        if (!run.push_reward_during_game(in_act - 1, reward)) continue;
        make_reward(in_stage, reward.type(), reward.index(), reward.value(), in_src.x(), in_src.y(), spots[next_spot++],
                    in_offset, in_is_alpha_ani, reward.additional_data());
        show_gained(in_stage, reward);
    }
    // The pointer leads to the run's own list, so emptying it here makes a second call for the
    // same act return false instead of dropping everything again.
    rolled->clear();
    return true;
}

} // namespace packbound::stages::dungeon
