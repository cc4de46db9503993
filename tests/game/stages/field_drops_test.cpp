#include "game/stages/game/stage_field.h"
#include "game/stages/game/util/util_reward.h"
#include "tests/support/game_test.h"

namespace packbound::stages {
namespace {

using field_drops_test = game_test;

// A field that has not built its contents, or has let them go, has no run record: its drops say so and touch nothing.
TEST_F(field_drops_test, drops_without_a_run_record_answer_false) {
    auto stage = engine::make<stage_field>();
    ASSERT_EQ(stage->game_data(), nullptr);
    auto drops = engine::make<game::util::util_reward>();
    EXPECT_FALSE(drops->make_reward_after_stage_clear(stage.get(), 100, 200, 30, true));
    EXPECT_FALSE(drops->make_reward_after_boss_dead(stage.get(), 100, 200, 1));
    EXPECT_FALSE(drops->make_reward_after_monster_dead(stage.get(), 100, 200, 0, false, 1));
    EXPECT_FALSE(drops->make_reward_during_game(stage.get(), 7, 1, 10, 100, 200, 0, 0, false));
    EXPECT_FALSE(drops->make_reward_after_stage_clear(nullptr, 100, 200, 30, true));
}

} // namespace
} // namespace packbound::stages
