/*
 * Checks that a controller made with a null stage answers false to the requests made of it here,
 * and can still be cleared.
 */
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "tests/support/game_test.h"

namespace packbound::stages {
namespace {

// The using lines open these base members to the test, and the inherited constructor lets it pass
// the null stage.
struct bare_controller : controller_abstract {
    using controller_abstract::controller_abstract;
    using controller_abstract::enter_worldmap;
    using controller_abstract::is_enable_revival_skill_use;
    using controller_abstract::revival_all;
    using controller_abstract::revival_hero;
    bool start_game() override { return false; }
};

using controller_test = game_test;

// Once the stage has let go of its controller, a late call finds nothing to act on and says so.
TEST_F(controller_test, a_controller_without_its_stage_does_nothing) {
    auto controller = engine::make<bare_controller>(nullptr);
    EXPECT_FALSE(controller->add_event());
    EXPECT_FALSE(controller->remove_event());
    EXPECT_FALSE(controller->set_fps(24));
    EXPECT_FALSE(controller->enter_worldmap());
    EXPECT_FALSE(controller->reset());
    EXPECT_FALSE(controller->set_pause());
    EXPECT_FALSE(controller->reset_touch_point(true, true));
    EXPECT_FALSE(controller->reset_touch(true, true));
    EXPECT_FALSE(controller->set_ready_state());
    EXPECT_FALSE(controller->gain_all_reward());
    EXPECT_FALSE(controller->make_reward_gold(0, 0, 1, 0));
    EXPECT_FALSE(controller->is_failed());
    EXPECT_FALSE(controller->revival_all());
    EXPECT_FALSE(controller->revival_hero());
    EXPECT_FALSE(controller->revival_hero_after_battle());
    EXPECT_FALSE(controller->is_enable_revival_skill_use());
    // This one is a free function: it is given no controller and has to answer false by itself.
    EXPECT_FALSE(can_revive_current_team());
    // Clear answers true where the calls above answer false: having nothing to let go of still
    // counts as cleared.
    EXPECT_TRUE(controller->clear());
}

} // namespace
} // namespace packbound::stages
