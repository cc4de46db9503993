/*
 * Checks the boss gate's door slide and its light, on a gate built from a small atlas made for the
 * test. Each test drives the gate through its calls, lets time pass with run, and then reads
 * positions, visibility and alpha off the display tree. The fixed door height makes the expected
 * travel exact.
 */
#include "game/logic/game/game_manager.h"
#include "game/stages/game/deco/boss_gate/boss_gate.h"
#include "tests/support/game_test.h"
#include "tests/support/plain_atlas.h"

namespace packbound::stages {
namespace {

constexpr double DOOR_HEIGHT = 400;

class boss_gate_test : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        atlas_ = plain_atlas(
            "boss", {{"light", 8, 8}, {"door", 8, DOOR_HEIGHT}, {"door_eye_red", 2, 2}, {"door_eye_blue", 2, 2}});
        // The display tree has to keep the gate alive: the temporary reference from make ends with
        // this statement, and gate_ is a plain pointer.
        gate_ = game_manager::getInstance().vexel_root()->add_child(engine::make<boss_gate>(atlas_.get()).get());
    }
    // The light is the gate's first child; the eyes are the door's second and third.
    engine::display_object* light() const { return gate_->child_at(0); }
    engine::display_object* eye(int in_at) const { return gate_->door()->child_at(in_at); }

    engine::ref<engine::texture_atlas> atlas_;
    boss_gate* gate_ = nullptr;
};

TEST_F(boss_gate_test, the_door_slides_its_own_height_and_a_reset_mid_slide_closes_it_at_once) {
    gate_->door()->set_eye_blue();
    gate_->door()->open();
    run(0.75);
    // Up is negative y, so a door 400 high is fully open at -400; after 0.75 s it must lie
    // strictly between -400 and 0.
    EXPECT_LT(gate_->door()->y(), 0);
    EXPECT_GT(gate_->door()->y(), -DOOR_HEIGHT) << "half way up";

    gate_->reset(-3100);
    EXPECT_EQ(gate_->y(), -3100);
    EXPECT_EQ(gate_->door()->y(), 0);
    EXPECT_TRUE(eye(1)->visible());
    EXPECT_FALSE(eye(2)->visible()) << "red eyes again";
    EXPECT_FALSE(light()->visible());
    run(2);
    EXPECT_EQ(gate_->door()->y(), 0) << "no slide left running";

    gate_->door()->open();
    // The earlier reset must not block a new slide: this one goes from 0 all the way to -400
    // within 1.6 s.
    run(1.6);
    EXPECT_EQ(gate_->door()->y(), -DOOR_HEIGHT);
}

TEST_F(boss_gate_test, the_light_fades_in_once_and_goes_out_at_once) {
    gate_->reset(0);
    EXPECT_TRUE(gate_->set_visible_light(true));
    run(0.15);
    const double half = light()->alpha();
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 1);
    EXPECT_FALSE(gate_->set_visible_light(true)) << "already lit: the fade goes on";
    EXPECT_EQ(light()->alpha(), half);
    EXPECT_TRUE(gate_->set_visible_light(false));
    EXPECT_FALSE(light()->visible());
    run(0.5);
    EXPECT_FALSE(light()->visible()) << "the cut fade does not come back";

    // Gone in the middle of a fade, the gate leaves nothing behind that still moves it.
    gate_->set_visible_light(true);
    run(0.1);
    gate_->dispose();
    run(0.5);
}

} // namespace
} // namespace packbound::stages
