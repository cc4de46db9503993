/*
 * Turns a kill into gold coins that scatter around the place of death and count towards a wave.
 * The methods for a dead monster and a dead boss choose how many coins fall and how far out, and
 * both end in make_reward_gold_of_wave. That function has make_reward place each coin and then
 * books it in the run's game data. A wave of -1 passed along the way stands for the run's current
 * phase, while a caller that knows the wave of the kill passes it instead.
 */
#include "game/stages/ingame_abstract/util/util_reward_abstract.h"

#include <utility>
#include <vector>

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/logic/util/util.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/ingame_abstract/game_data_abstract.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"

namespace packbound::stages {
namespace {

// Each offset pushes a ring further out, so the coins of a boss do not land on top of each other.
constexpr double BOSS_RING_OFFSETS[] = {0, 60, 90};
constexpr double BOSS_LAST_RING_OFFSET = 120;
constexpr int BOSS_RING_COINS = 3;
constexpr double SCATTER = 20;

// Spots lie around the origin, and the offset moves each one outwards: index 0 with offset 60
// gives (-100, -100). Any index outside 0 to 3 takes the spot straight below.
position landing_spot(int in_index, double in_offset) {
    switch (in_index) {
    case 0: return {-40 - in_offset, -40 - in_offset};
    case 1: return {40 + in_offset, -40 - in_offset};
    case 2: return {-60 - in_offset, 20 + in_offset};
    case 3: return {60 + in_offset, 20 + in_offset};
    default: return {0, 70 + in_offset};
    }
}

// Rounding a random number between 0 and 1 leaves 0 or 1, so the result is either -20 or 20 and
// nothing in between.
double scatter() { return engine::round(engine::random()) * 2 * SCATTER - SCATTER; }

} // namespace

bool util_reward_abstract::make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x,
                                                          double in_src_y, double in_offset, bool,
                                                          int in_monster_index) {
    if (!in_stage) return false;
    // These three monsters drop no coins, and the false tells the caller that no reward was
    // handled.
    if (in_monster_index == obj::monster_enum::INDEX_MARTIN_MINI ||
        in_monster_index == obj::monster_enum::INDEX_MARTIN_MINI_MID_RANGE ||
        in_monster_index == obj::monster_enum::INDEX_MARTIN_BOMB)
        return false;
    // Without a reward list the coins are not made, but the kill still counts as handled.
    make_reward_gold(in_stage, in_src_x, in_src_y, random_gold_count(), in_offset);
    // Judged by the game data alone; the result of the coin call above is not consulted.
    return in_stage->game_data_abstract() != nullptr;
}

bool util_reward_abstract::make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x,
                                                       double in_src_y, int) {
    if (!in_stage) return false;
    make_boss_coins_of_wave(*this, in_stage, in_src_x, in_src_y, random_gold_count(), -1);
    return true;
}

bool util_reward_abstract::make_reward_gold(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                            int in_count, double in_offset) {
    return make_reward_gold_of_wave(*this, in_stage, in_src_x, in_src_y, in_count, in_offset, -1);
}

bool util_reward_abstract::make_reward(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index,
                                       double in_reward_value, double in_src_x, double in_src_y, int in_dest_index,
                                       double in_offset, bool in_is_alpha_ani,
                                       engine::ref<engine::object> in_additional_info) {
    if (!in_stage || !in_stage->reward_list()) return false;
    const position spot = landing_spot(in_dest_index, in_offset);
    // Each axis gets its own scatter. For a source at (300, 200), spot 1 and offset 0, the middle
    // is (340, 160), so x becomes 320 or 360 and y 140 or 180.
    const position dest{in_src_x + spot.x() + scatter(), in_src_y + spot.y() + scatter()};
    // With the alpha animation the reward starts where it ends, so it appears in place instead of
    // flying out from the source.
    const position start = in_is_alpha_ani ? dest : position{in_src_x, in_src_y};
    return in_stage->reward_list()->make(in_reward_type, in_reward_index, in_reward_value, start.x(), start.y(),
                                         dest.x(), dest.y(), std::move(in_additional_info));
}

int util_reward_abstract::random_gold_count() const { return game_util::rand_int(MAX_GOLD_COUNT, MIN_GOLD_COUNT); }

bool make_reward_gold_of_wave(util_reward_abstract& in_util, stage_ingame_abstract* in_stage, double in_src_x,
                              double in_src_y, int in_count, double in_offset, int in_wave) {
    game_data_abstract* const run = in_stage ? in_stage->game_data_abstract() : nullptr;
    // Checked before the loop, so a drop that cannot be made adds nothing to the wave's count
    // either.
    if (!run || !in_stage->reward_list() || in_count <= 0) return false;
    const std::vector<int> spots = obj::reward_list::make_dest_vec(in_count);
    // Read once for the whole drop, so its coins share one value even if booking them changes the
    // run.
    const double gold_per_coin = run->gold_per_coin();
    // Every coin of one drop counts into the wave of the kill.
    const int wave = in_wave >= 0 ? in_wave : run->wave_phase;
    for (const int spot : spots) {
        in_util.make_reward(in_stage, obj::reward_enum::TYPE_GOLD, 1, gold_per_coin, in_src_x, in_src_y, spot,
                            in_offset, false);
        run->take_a_gold(wave);
    }
    return true;
}

void make_boss_coins_of_wave(util_reward_abstract& in_util, stage_ingame_abstract* in_stage, double in_src_x,
                             double in_src_y, int in_last_ring_count, int in_wave) {
    // The three inner rings ask for 3 coins each, 9 in all, and the last ring adds its own count:
    // with 2 there, the boss drops 11.
    for (const double offset : BOSS_RING_OFFSETS)
        make_reward_gold_of_wave(in_util, in_stage, in_src_x, in_src_y, BOSS_RING_COINS, offset, in_wave);
    // A count of 0 or less makes no last ring, and the inner rings stay as they are.
    make_reward_gold_of_wave(in_util, in_stage, in_src_x, in_src_y, in_last_ring_count, BOSS_LAST_RING_OFFSET, in_wave);
}

} // namespace packbound::stages
