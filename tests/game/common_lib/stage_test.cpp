/*
 * Exercises the game's flow in three layers: a state machine whose states write their calls into
 * one diary, a fighter's brain that holds such a machine, and the stage manager with a stage that
 * loads slowly. The expectations read what the calls left behind: the diary's text, the owner a
 * state was entered with, or a stage's load count. The stages are registered and the manager is
 * put on a screen before the first change of stage.
 */
#include "engine/vexel/stage.h"
#include "game/common_lib/registry.h"
#include "game/common_lib/stage/stage_abstract.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/common_lib/state/state_machine.h"
#include "game/obj/unit/unit.h"
#include "tests/support/engine_test.h"

namespace packbound {
namespace {

using stage_flow_test = engine_test;

struct diary {
    std::string text;
    state_machine<diary> machine{this};
};

template <char Name> struct noting_state : state<diary> {
    void enter(diary* in_owner) override { in_owner->text += {'+', Name}; }
    void execute(diary* in_owner, double) override { in_owner->text += Name; }
    void exit(diary* in_owner) override { in_owner->text += {'-', Name}; }
};

// Asks for another state from inside its own enter, so the machine has to cope with a change that
// begins before the previous one has returned.
struct passing_state : noting_state<'p'> {
    void enter(diary* in_owner) override { in_owner->machine.change_state(&engine::instance<noting_state<'b'>>()); }
};

// The text traces the calls: "+a", then "-a" as the passing state comes in, whose enter at once
// gives "-p" and "+b". The update adds "b" and the reset "-b"; the last update finds no state and
// adds nothing.
TEST_F(stage_flow_test, state_changes_are_immediate_and_nest) {
    diary subject;
    EXPECT_FALSE(subject.machine.revert_to_prev_state());
    EXPECT_TRUE(subject.machine.change_state(&engine::instance<noting_state<'a'>>()));
    EXPECT_FALSE(subject.machine.change_state(&engine::instance<noting_state<'a'>>()));
    subject.machine.change_state(&engine::instance<passing_state>());
    EXPECT_TRUE(subject.machine.prev_state() == &engine::instance<passing_state>());
    subject.machine.update(1);
    subject.machine.reset();
    subject.machine.update(1);
    EXPECT_EQ(subject.text, "+a-a-p+bb-b");
}

/// Notes the owner it is entered with and whether it was left.
struct owner_noting_state : state<obj::unit::unit> {
    obj::unit::unit* entered_with = nullptr;
    bool exited = false;
    void enter(obj::unit::unit* in_owner) override { entered_with = in_owner; }
    void exit(obj::unit::unit*) override { exited = true; }
};

// A fighter's brain runs its states for the fighter that made it; cleared, it drops the machine and leaves the state
// without its exit.
TEST_F(stage_flow_test, a_cleared_brain_drops_its_machine_without_the_exit) {
    // Raw storage of the right size and alignment stands in for a fighter that is not constructed;
    // the test compares its address and reads nothing from it.
    alignas(obj::unit::unit) unsigned char place[sizeof(obj::unit::unit)];
    auto* const fighter = reinterpret_cast<obj::unit::unit*>(place);
    obj::brain brain(fighter);
    const auto first = engine::make<owner_noting_state>();
    ASSERT_NE(brain.state_machine(), nullptr);
    ASSERT_TRUE(brain.state_machine()->change_state(first.get()));
    EXPECT_EQ(first->entered_with, fighter);
    EXPECT_TRUE(brain.clear());
    EXPECT_FALSE(first->exited);
    EXPECT_EQ(brain.state_machine(), nullptr);
}

/// Loads until it is told that its contents are in.
struct slow_stage : stage_abstract {
    int loads = 0;
    int id_while_hiding = 0;

    void init() override { ++loads; }
    void show() override {
        if (!check_loading()) set_visible(true);
    }
    void hide() override {
        // Noted during the hide because the manager must still name the stage being left at that
        // moment, not the one coming in.
        id_while_hiding = stage_manager::getInstance().current_stage_id();
        // Forgets the finished load, so the next visit calls init again and the count goes from 1
        // to 2.
        reset_load();
        stage_abstract::hide();
    }
    void arrive() {
        complete_load();
        show();
    }
};

TEST_F(stage_flow_test, a_stage_loads_once_for_each_visit) {
    registry::getInstance().add_stage<slow_stage>(stage_enum::ID_WORLD);
    registry::getInstance().add_stage<slow_stage>(stage_enum::ID_FIELD);
    const auto screen = engine::make<engine::stage>(768, 1024);
    stage_manager& stages = *screen->add_child(&stage_manager::getInstance());
    auto* const world = static_cast<slow_stage*>(stages.get_stage(stage_enum::ID_WORLD));

    EXPECT_TRUE(stages.change_stage(stage_enum::ID_WORLD));
    EXPECT_FALSE(stages.change_stage(stage_enum::ID_WORLD));
    EXPECT_FALSE(stages.change_stage(12));
    // Showing the stage again while it is still loading must not start a second load.
    world->show();
    EXPECT_EQ(world->loads, 1);
    EXPECT_FALSE(world->visible());
    world->arrive();
    EXPECT_TRUE(world->visible());

    stages.change_stage(stage_enum::ID_FIELD);
    EXPECT_EQ(world->id_while_hiding, stage_enum::ID_WORLD);
    EXPECT_EQ(stages.prev_stage_id(), stage_enum::ID_WORLD);
    stages.change_stage(stage_enum::ID_WORLD);
    EXPECT_EQ(world->loads, 2);
}

} // namespace
} // namespace packbound
