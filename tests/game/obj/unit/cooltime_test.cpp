#include "game/obj/unit/cooltime/cooltime.h"

#include <gtest/gtest.h>

namespace packbound::obj {
namespace {

using namespace cooltime_enum;

TEST(cooltime, UniqueTimersRestartInPlaceAndOthersStack) {
    cooltime timers;
    EXPECT_EQ(timers.add_item(TYPE_ATTACK, 0, false, true), -1);
    const int skill = timers.add_item(TYPE_SKILL, 5, false, true);
    timers.update(0.5);
    EXPECT_EQ(timers.add_item(TYPE_SKILL, 4, false, true), skill);
    EXPECT_EQ(timers.remain_time(TYPE_SKILL), 4);

    timers.add_item(TYPE_ATTACK_UP, 1, true, false);
    const int younger = timers.add_item(TYPE_ATTACK_UP, 2, true, false);
    timers.remove_item(TYPE_ATTACK_UP);
    EXPECT_EQ(timers.get_item(TYPE_ATTACK_UP)->id, younger);
}

TEST(cooltime, AnUpdateStopsAtItsFirstReport) {
    cooltime timers;
    timers.add_item(TYPE_ATTACK, 0.5, false, true);
    timers.add_item(TYPE_POISON, 10, true, true);

    EXPECT_TRUE(timers.update(0.9)->is_end);
    EXPECT_EQ(timers.get_item(TYPE_ATTACK), nullptr);
    EXPECT_EQ(timers.remain_time(TYPE_POISON), 10);

    timers.add_item(TYPE_SKILL, 1, false, true);
    const auto tick = timers.update_buff_type(2.5);
    EXPECT_FALSE(tick->is_end);
    EXPECT_EQ(tick->timer.remain_time(), 7.5);
    EXPECT_FALSE(timers.update_buff_type(0.25));
    EXPECT_EQ(timers.remain_time(TYPE_SKILL), 1);
}

} // namespace
} // namespace packbound::obj
