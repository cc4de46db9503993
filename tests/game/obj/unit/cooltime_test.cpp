/*
 * Feeds a list of countdown timers with time steps and checks the ids it hands out, the time left
 * and the events it sends. The fixture's two listeners turn the events into lines of text in
 * `heard`, so a test compares what was reported, and in which order, with a plain list of strings.
 * No test waits on a clock: time passes through the steps given to `update` and
 * `update_buff_type`.
 */
#include "game/obj/unit/cooltime/cooltime.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/engine_test.h"

namespace packbound::obj {
namespace {

using namespace cooltime_enum;

struct cooltime_test : engine_test {
    cooltime_test() {
        timers.add_event_listener(cooltime::EVENT_COOLTIME_END, owner(), [this](int in_type, int in_id) {
            heard.push_back("end " + std::to_string(in_type) + "#" + std::to_string(in_id));
        });
        timers.add_event_listener(cooltime::EVENT_COOLTIME_1SEC_PASSED, owner(), [this](int in_type, double in_left) {
            char left[16];
            // One decimal hides the binary residue that repeated steps such as 0.4 leave in the
            // time left.
            std::snprintf(left, sizeof left, "%.1f", in_left);
            heard.push_back("tick " + std::to_string(in_type) + " " + left);
        });
    }

    cooltime timers;
    std::vector<std::string> heard;
};

TEST_F(cooltime_test, unique_timers_restart_in_place_and_others_stack) {
    // A zero duration and a negative type are both refused with -1, which cannot be mistaken for
    // an id because ids start at 0.
    EXPECT_EQ(timers.add_item(TYPE_ATTACK, 0, false, true), -1);
    EXPECT_EQ(timers.add_item(-1, 1, false, true), -1);
    const int skill = timers.add_item(TYPE_SKILL, 5, false, true);
    timers.update(0.5);
    // The new 4 seconds replace the 4.5 still left, under the old id.
    EXPECT_EQ(timers.add_item(TYPE_SKILL, 4, false, true), skill);
    EXPECT_EQ(timers.remain_time(TYPE_SKILL), 4);

    timers.add_item(TYPE_ATTACK_UP, 1, true, false);
    const int younger = timers.add_item(TYPE_ATTACK_UP, 2, true, false);
    // Removal by type takes one timer, the oldest, when several are stacked.
    timers.remove_item(TYPE_ATTACK_UP);
    EXPECT_EQ(timers.get_item(TYPE_ATTACK_UP)->id(), younger);
    EXPECT_TRUE(timers.reset());
    EXPECT_EQ(timers.add_item(TYPE_SKILL, 1, false, true), 0);
}

TEST_F(cooltime_test, a_timer_ticks_once_a_second_at_most_and_ends_out_of_the_list) {
    timers.add_item(TYPE_POISON, 3.5, true, true);
    // Ticks follow the whole seconds elapsed, not the time left: 3.5 passes them at 1.2, 2.0 and
    // 3.2 elapsed, leaving 2.3, 1.5 and 0.3. The ninth step ends it.
    for (int step = 0; step < 9; ++step) timers.update(0.4);
    EXPECT_EQ(heard, (std::vector<std::string>{"tick 9 2.3", "tick 9 1.5", "tick 9 0.3", "end 9#0"}));
    EXPECT_FALSE(timers.update(0.4));

    heard.clear();
    timers.add_item(TYPE_SKILL, 10, false, true);
    timers.update(0.9);
    // This step goes from 0.9 to 3.4 elapsed, over three whole seconds, yet yields a single tick.
    timers.update(2.5);
    EXPECT_EQ(heard, std::vector<std::string>{"tick 1 6.6"});
}

TEST_F(cooltime_test, an_update_stops_at_its_first_report) {
    timers.add_item(TYPE_ATTACK, 0.5, false, true);
    timers.add_item(TYPE_POISON, 10, true, true);

    EXPECT_TRUE(timers.update(0.9));
    EXPECT_EQ(heard, std::vector<std::string>{"end 0#0"});
    EXPECT_EQ(timers.get_item(TYPE_ATTACK), nullptr);
    // The end of the attack timer cut the update short, so the poison lost none of the 0.9
    // seconds.
    EXPECT_EQ(timers.remain_time(TYPE_POISON), 10);

    heard.clear();
    timers.add_item(TYPE_SKILL, 1, false, true);
    EXPECT_TRUE(timers.update_buff_type(2.5));
    EXPECT_EQ(heard, std::vector<std::string>{"tick 9 7.5"});
    EXPECT_EQ(timers.remain_time(TYPE_SKILL), 1);
    timers.remove_item(TYPE_POISON);
    // With the poison gone nothing can stop this update early, so the skill stays at 1 because it
    // was added without the buff flag.
    EXPECT_FALSE(timers.update_buff_type(0.25));
    EXPECT_EQ(timers.remain_time(TYPE_SKILL), 1);
}

TEST_F(cooltime_test, an_ended_timer_is_gone_before_its_listeners_hear_of_it) {
    // The fighter starts its next attack wait from the end event: it must get a fresh timer, not the ending one.
    const int first = timers.add_item(TYPE_ATTACK, 0.5, false, true);
    int restarted = -1;
    bool was_gone = false;
    timers.add_event_listener(cooltime::EVENT_COOLTIME_END, owner(), [&](int in_type, int) {
        was_gone = timers.get_item(in_type) == nullptr;
        restarted = timers.add_item(in_type, 0.5, false, true);
    });
    // A step equal to the time left is enough to end the timer. The one started inside the
    // listener keeps its full 0.5, untouched by the running update.
    timers.update(0.5);
    EXPECT_TRUE(was_gone);
    EXPECT_EQ(restarted, first + 1);
    EXPECT_EQ(timers.remain_time(TYPE_ATTACK), 0.5);
}

TEST_F(cooltime_test, a_disposed_list_takes_and_answers_nothing) {
    timers.add_item(TYPE_SKILL, 1, false, true);
    timers.dispose();
    EXPECT_EQ(timers.add_item(TYPE_SKILL, 1, false, true), -1);
    EXPECT_EQ(timers.get_item(TYPE_SKILL), nullptr);
    EXPECT_FALSE(timers.update(2));
    EXPECT_FALSE(timers.reset());
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace packbound::obj
