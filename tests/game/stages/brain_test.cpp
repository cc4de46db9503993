/*
 * Checks how a brain ends a visit: clear drops its state machine and its game data, and the ended
 * record falls back to unset values. The small record, states and brain below give the tests just
 * enough to enter a state and to clear either from outside or from within a running step. The last
 * test uses a duel record alone, to set what reset keeps against what clear drops.
 */
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/game_data_abstract.h"
#include "game/stages/pvp_hero/game_data.h"
#include "tests/support/game_test.h"

namespace packbound::stages {
namespace {

struct run_record : game_data_abstract {
    bool start(int in_exp) {
        stage_exp_ = in_exp;
        return set_gold_per_coin(10);
    }
};

struct fight : state<stage_ingame_abstract> {};

// The state is chosen by type and is handed no brain of its own, so the test leaves the brain
// here. It must be set before the machine updates, and goes back to null so that no pointer to a
// dead brain stays behind.
brain_abstract* leaving_brain = nullptr;
// A step that ends the visit from inside the machine that runs it.
struct leave_now : state<stage_ingame_abstract> {
    void execute(stage_ingame_abstract*, double) override { leaving_brain->clear(); }
};

struct test_brain : brain_abstract {
    using brain_abstract::brain_abstract;
    bool is_battle_mode() const override { return is_in<fight>(*this); }
    bool set_battle_state() override { return change_to<fight>(*this); }
    bool set_idle_state() override { return change_to<leave_now>(*this); }

protected:
    void init_game_data() override { game_data_ = engine::make<run_record>(); }
};

using brain_test = game_test;

TEST_F(brain_test, clear_drops_the_states_and_the_ended_record) {
    auto brain = engine::make<test_brain>(nullptr);
    // This second reference keeps the record alive after the brain lets go of it, so its values
    // can still be read below.
    engine::ref<game_data_abstract> record = brain->game_data();
    ASSERT_NE(record, nullptr);
    auto& run = static_cast<run_record&>(*record);
    ASSERT_TRUE(run.start(30));
    run.add_gain_gold(1, 25);
    run.add_gain_ruby(3);
    run.select_item_index = 2;
    run.is_pause = true;
    ASSERT_TRUE(brain->set_battle_state());
    ASSERT_TRUE(brain->is_use_obj_state());

    EXPECT_TRUE(brain->clear());
    // The brain holds neither its states nor its record any more, and moves nowhere.
    EXPECT_EQ(brain->state_machine(), nullptr);
    EXPECT_EQ(brain->game_data(), nullptr);
    EXPECT_FALSE(brain->is_battle_mode());
    EXPECT_FALSE(brain->is_use_obj_state());
    EXPECT_FALSE(brain->set_battle_state());
    // A second clear finds nothing left to drop and still answers true.
    EXPECT_TRUE(brain->clear());
    // The dropped record answers its unset values and takes nothing more.
    EXPECT_TRUE(record->disposed());
    EXPECT_FALSE(record->is_pause);
    EXPECT_EQ(record->select_item_index, -1);
    EXPECT_EQ(record->revival_count, -1);
    EXPECT_EQ(record->total_gain_gold(), 0);
    EXPECT_EQ(record->gold_per_coin(), 0);
    EXPECT_EQ(record->gain_ruby(), 0);
    EXPECT_EQ(record->stage_exp(), 0);
    EXPECT_FALSE(record->add_gain_ruby(5));
    // A coin still answers as taken, but the ended record keeps no gold.
    EXPECT_TRUE(record->add_gain_gold(1, 25));
    EXPECT_EQ(record->total_gain_gold(), 0);
    EXPECT_FALSE(record->reset());
    EXPECT_EQ(record->gain_ruby(), 0);
}

TEST_F(brain_test, a_step_may_clear_the_brain_that_runs_it) {
    auto brain = engine::make<test_brain>(nullptr);
    leaving_brain = brain.get();
    ASSERT_TRUE(brain->set_idle_state());
    // Fetched before the update, since state_machine() is null after it. The step clears the brain
    // while update is still on the stack, so the machine has to outlive that call.
    battle_state_machine* const machine = brain->state_machine();
    machine->update(1.0 / 60);
    EXPECT_EQ(brain->state_machine(), nullptr);
    EXPECT_EQ(brain->game_data(), nullptr);
    leaving_brain = nullptr;
}

TEST_F(brain_test, a_free_match_outlives_the_duel_s_reset_but_not_the_visit) {
    pvp_hero::game_data duel;
    duel.is_free_match = true;
    ASSERT_TRUE(duel.reset());
    EXPECT_TRUE(duel.is_free_match);
    duel.clear();
    EXPECT_FALSE(duel.is_free_match);
}

} // namespace
} // namespace packbound::stages
