#include "engine/runtime/log.h"
#include "tests/support/journey_test.h"
#include "tools/drive/monkey.h"

#include <gmock/gmock.h>

namespace packbound::drive {
namespace {

class monkey_play : public journey_test, public testing::WithParamInterface<const char*> {};

TEST_P(monkey_play, finds_no_dead_end) {
    start({.profile = GetParam()});
    monkey player(*game, 7);
    EXPECT_EQ(player.play(IS_OPTIMISED ? 5000 : 600), std::nullopt);
    EXPECT_GT(player.popups_seen.size(), 3U);
    // Buttons may name screens that have no class; nothing else may be amiss.
    EXPECT_THAT(player.problems, testing::Each(testing::HasSubstr("no class")));
    engine::clear_problems();
}

INSTANTIATE_TEST_SUITE_P(from, monkey_play, testing::Values("", "early", "mid", "late"));

} // namespace
} // namespace packbound::drive
