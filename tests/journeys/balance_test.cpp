#include <stdexcept>

#include "tests/support/journey_test.h"
#include "tools/drive/errands.h"
#include "tools/drive/player.h"
#include "tools/drive/profiles.h"

namespace packbound {
namespace {

const drive::campaign_step LAST_OF_BLOOD = drive::campaign_step::of(3, 120);
const drive::campaign_step FLOOR_BOSS_OF_VERY_HARD = drive::campaign_step::of(2, 50);

// The lines between the difficulties that tuning the tables must keep (docs/balance.md), a seed a game.
class balance : public journey_test, public testing::WithParamInterface<std::int64_t> {
protected:
    void start_as(const char* in_profile) { start({.profile = in_profile, .seed = GetParam()}); }
    // One run, with the team as the save has it, by the automatic player's hands.
    drive::run_record fight(drive::campaign_step in_step) {
        drive::open_stage(in_step.difficulty(), in_step.stage());
        drive::rule_hands by_rules;
        return drive::player(*game, by_rules).fight(in_step);
    }
};

TEST_P(balance, the_late_save_clears_the_last_stage_of_blood) {
    start_as("late");
    EXPECT_TRUE(fight(LAST_OF_BLOOD).won);
}

TEST_P(balance, the_mid_save_cannot_clear_the_fiftieth_stage_of_very_hard) {
    start_as("mid");
    EXPECT_FALSE(fight(FLOOR_BOSS_OF_VERY_HARD).won);
}

INSTANTIATE_TEST_SUITE_P(seeds, balance, testing::Values(1, 2, 3));

using automatic_player = journey_test;

// A beaten boss rests for half an hour, so an at once retry is refused and must not count as another win.
TEST_F(automatic_player, counts_no_run_when_a_resting_boss_refuses_the_retry) {
    start({.profile = "late"});
    drive::open_stage(LAST_OF_BLOOD.difficulty(), LAST_OF_BLOOD.stage());
    drive::rule_hands by_rules;
    drive::player player(*game, by_rules);
    ASSERT_TRUE(player.fight(LAST_OF_BLOOD).won);
    EXPECT_THROW(player.fight(LAST_OF_BLOOD), std::runtime_error);
    EXPECT_EQ(player.runs().size(), 1U);
}

} // namespace
} // namespace packbound
