#include "game/stages/ingame_abstract/controller_abstract.h"
#include "tests/support/game_test.h"

namespace packbound::stages {
namespace {

struct bare_controller : controller_abstract {
    using controller_abstract::controller_abstract;
    using controller_abstract::enter_worldmap;
    bool start_game() override { return false; }
};

struct pictured_controller : bare_controller {
    using bare_controller::bare_controller;
    using controller_abstract::leaving_curtain;
    std::string loading_img_path() const override { return "full_img/mode/loading.jpg"; }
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
    EXPECT_FALSE(controller->make_reward_gold({0, 0}, 1, 0));
    EXPECT_FALSE(controller->can_revive_team());
    EXPECT_TRUE(controller->clear());
}

// Leaving a mode lowers a black curtain of one second that shows the mode's own loading picture.
TEST_F(controller_test, the_leaving_curtain_shows_the_modes_own_picture) {
    auto bare = engine::make<pictured_controller>(nullptr);
    EXPECT_EQ(bare->leaving_curtain().picture, "full_img/mode/loading.jpg");
    EXPECT_EQ(bare->leaving_curtain().seconds, 1);
    EXPECT_EQ(bare->leaving_curtain().color, 0u);
}

} // namespace
} // namespace packbound::stages
