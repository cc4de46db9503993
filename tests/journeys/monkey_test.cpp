#include "engine/runtime/log.h"
#include "game/common_lib/stage/stage_enum.h"
#include "tests/support/journey_test.h"
#include "tools/drive/monkey.h"
#include "tools/drive/side_mode.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace packbound::drive {
namespace {

const int ACTIONS = IS_OPTIMISED ? 5000 : 600;
// The modes' fights cost more a frame.
const int ACTIONS_IN_MODE = IS_OPTIMISED ? 3000 : 600;

// Buttons may name screens that have no class; nothing else may be amiss.
void expect_no_problems(const monkey& in_player) {
    EXPECT_THAT(in_player.problems, testing::Each(testing::HasSubstr("no class")));
    engine::clear_problems();
}

class monkey_play : public journey_test, public testing::WithParamInterface<const char*> {};

TEST_P(monkey_play, finds_no_dead_end) {
    start({.profile = GetParam()});
    monkey player(*game, 7);
    EXPECT_EQ(player.play(ACTIONS), std::nullopt);
    EXPECT_GT(player.popups_seen.size(), 3U);
    expect_no_problems(player);
}

INSTANTIATE_TEST_SUITE_P(from, monkey_play, testing::Values("", "early", "mid", "late"));

// A short run from the hub enters a side mode only now and then, so each mode also gets runs that begin inside it:
// whenever the monkey finds its way out to the hub, it is taken back in.
struct mode_start {
    const char* mode;
    int index;
    int stage;
};

class monkey_in_mode : public journey_test, public testing::WithParamInterface<mode_start> {};

TEST_P(monkey_in_mode, finds_no_dead_end) {
    start({.profile = "late"});
    monkey player(*game, 11);
    int entries = 0;
    int actions_inside = 0;
    bool was_in_hub = false;
    for (int done = 0; done < ACTIONS_IN_MODE; ++done) {
        const bool is_in_hub = game->state().stage == stage_enum::ID_WORLD && !game->state().loading;
        if (is_in_hub && !was_in_hub) {
            try {
                enter_side_mode(*game, GetParam().mode, GetParam().index);
                ++entries;
            } catch (const std::runtime_error&) {
                // The monkey may have spent the keys or pulled the server's plug; it goes on in the hub.
            }
        }
        was_in_hub = is_in_hub;
        ASSERT_EQ(player.play(1), std::nullopt);
        actions_inside += game->state().stage == GetParam().stage;
    }
    EXPECT_GE(entries, 2);
    EXPECT_GT(actions_inside, ACTIONS_IN_MODE / 4);
    expect_no_problems(player);
}

INSTANTIATE_TEST_SUITE_P(from_late, monkey_in_mode,
                         testing::Values(mode_start{"dungeon", 0, stage_enum::ID_DUNGEON},
                                         mode_start{"boss_dungeon", 0, stage_enum::ID_BOSS_DUNGEON},
                                         mode_start{"bridge", 0, stage_enum::ID_INFINITE_BRIDGE},
                                         mode_start{"cube_dungeon", 0, stage_enum::ID_CUBE_DUNGEON}),
                         [](const testing::TestParamInfo<mode_start>& in_info) {
                             return std::string(in_info.param.mode);
                         });

} // namespace
} // namespace packbound::drive
