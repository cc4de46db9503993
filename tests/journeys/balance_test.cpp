/*
 * Plays whole games from saved profiles and checks how they turn out. Each test starts a profile,
 * opens a campaign stage where it needs one, and passes a set of hands to the automatic player or
 * to the errands; then it reads the results from the player's run records and from the game's
 * managers. The balance suite repeats its fights for several seeds, while the automatic_player
 * tests look at what the player records, spends and does between fights. counting_hands lets the
 * rules act as usual and tallies what succeeded, so that a test can compare the tally with the
 * change in the game.
 */
#include <stdexcept>

#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/ui/popups/level_up/unit_rows.h"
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
        // by_rules is declared first because the player works through it during the fight. The
        // player itself is a temporary, but the record is returned by value and outlives it.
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

// Two tests with three seeds make six games, and a line between the difficulties must hold for
// each seed.
INSTANTIATE_TEST_SUITE_P(seeds, balance, testing::Values(1, 2, 3));

using automatic_player = journey_test;

// A beaten boss rests for half an hour, so an at once retry is refused and must not count as another win.
TEST_F(automatic_player, counts_no_run_when_a_resting_boss_refuses_the_retry) {
    start({.profile = "late"});
    drive::open_stage(LAST_OF_BLOOD.difficulty(), LAST_OF_BLOOD.stage());
    drive::rule_hands by_rules;
    drive::player player(*game, by_rules);
    // This win has to come first: it sets the boss to rest and makes the one run that the count
    // below still expects after the refusal.
    ASSERT_TRUE(player.fight(LAST_OF_BLOOD).won);
    EXPECT_THROW(player.fight(LAST_OF_BLOOD), std::runtime_error);
    EXPECT_EQ(player.runs().size(), 1U);
}

// Counts what the errands did by the rules' own hands.
class counting_hands : public drive::rule_hands {
public:
    // These tallies hold successful calls only; a refused attempt leaves them as they were.
    int reinforcements = 0;
    int levels = 0;
    int pieces = 0;

    bool reinforce(int in_main, int in_material) override {
        // The qualified call runs the rules' own version; an unqualified one would come back to
        // this override without end.
        return count(rule_hands::reinforce(in_main, in_material), reinforcements);
    }
    bool level_up(int in_pet_index) override { return count(rule_hands::level_up(in_pet_index), levels); }
    bool use_rebirth_piece(int in_piece, int in_unit_type, int in_unit_index) override {
        return count(rule_hands::use_rebirth_piece(in_piece, in_unit_type, in_unit_index), pieces);
    }

private:
    // Adds 1 for true and 0 for false, then hands the answer on unchanged, so the errands decide
    // just as they would with plain rule_hands.
    static bool count(bool in_done, int& io_count) {
        io_count += in_done;
        return in_done;
    }
};

// Sums the levels of the hero and of the pets in use; negative entries are skipped. A hero at 20
// with the entries {3, -1} and pet 3 at 18 gives 38.
int team_levels() {
    const auto& pets = obj::pet_info_manager::getInstance();
    int sum = obj::hero_manager::getInstance().level();
    for (const int pet : pets.use_index_data())
        if (pet >= 0) sum += pets.get_level(pet);
    return sum;
}

TEST_F(automatic_player, spends_the_gold_that_the_cards_leave_at_the_forge_and_on_levels) {
    start({.profile = "mid"});
    // A level at 20 costs some 300,000 gold.
    logic::user::user_data::getInstance().gold_add(2'000'000, "");
    const int levels = team_levels();
    counting_hands hands;
    drive::run_errands(hands);
    EXPECT_GT(hands.levels, 0);
    // Each counted level must raise the sum by exactly one, so a level spent on a pet that is not
    // in use would break this.
    EXPECT_EQ(team_levels(), levels + hands.levels);
    EXPECT_GT(hands.reinforcements, 0) << "the bag holds spare pieces that fit the worn ones";
    EXPECT_GE(logic::user::user_data::getInstance().gold(), 50'000) << "kept for the cards";

    // Nothing is left to do at once.
    counting_hands again;
    // A second round with fresh tallies: neither can be negative, so a sum of 0 means that both
    // are 0.
    drive::run_errands(again);
    EXPECT_EQ(again.levels + again.reinforcements, 0);
}

TEST_F(automatic_player, uses_its_rebirth_pieces_within_each_units_points) {
    start({.profile = "late"});
    // This is a reference to the live manager, so the size read after the errands shows what they
    // used up.
    auto& owned = logic::rebirth_piece::rebirth_piece_info_manager::getInstance();
    const auto before = owned.item_vec().size();
    ASSERT_GT(before, 0U);
    counting_hands hands;
    drive::run_errands(hands);
    EXPECT_GT(hands.pieces, 0);
    // Each piece used must take exactly one entry out of the list.
    EXPECT_EQ(owned.item_vec().size(), before - hands.pieces);
    for (const auto unit : ui::popups::level_up::listed_units(false)) {
        EXPECT_LE(ui::popups::level_up::rebirth_point(unit),
                  logic::rebirth_piece::rebirth_piece_enum::MAX_REBITH_POINT);
    }
}

// Very hard 50 halts the mid save, so the player goes out to the side modes before it tries again.
TEST_F(automatic_player, goes_out_to_the_side_modes_while_a_stage_halts_it) {
    start({.profile = "mid"});
    // Opens stage 49, one short of the goal, so the player still has the halting stage 50 ahead of
    // it.
    drive::open_stage(FLOOR_BOSS_OF_VERY_HARD.difficulty(), FLOOR_BOSS_OF_VERY_HARD.stage() - 1);
    // Kept as a plain number before play starts, so the climb can be measured against it
    // afterwards.
    const int floor = logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage();
    counting_hands hands;
    drive::player player(*game, hands);
    player.set_climbs_bridge(true);
    constexpr double HALF_AN_HOUR = 1800;
    player.play_through(FLOOR_BOSS_OF_VERY_HARD, HALF_AN_HOUR);
    ASSERT_FALSE(player.runs().empty());
    // front() needs a run to exist, which the assertion above makes sure of. The first run must be
    // the defeat that sends the player out.
    EXPECT_FALSE(player.runs().front().won);
    ASSERT_FALSE(player.outings().empty());
    // Wrapping the literal in std::string compares the text itself, whatever kind of string mode
    // is.
    EXPECT_TRUE(std::ranges::any_of(player.outings(),
                                    [](const auto& in_run) { return in_run.mode == std::string("dungeon"); }));
    EXPECT_TRUE(
        std::ranges::any_of(player.outings(), [](const auto& in_run) { return in_run.mode == std::string("bridge"); }));
    // Its tokens are the server's; the player knows of them only by asking.
    EXPECT_TRUE(std::ranges::any_of(player.outings(),
                                    [](const auto& in_run) { return in_run.mode == std::string("boss_dungeon"); }));
    EXPECT_GT(logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage(), floor);
    EXPECT_FALSE(logic::infinite_bridge::infinite_bridge_info_manager::getInstance().is_mode())
        << "the gate leads back to the campaign";
    EXPECT_GT(player.runs().size(), 1U) << "the campaign goes on after the outing";
}

} // namespace
} // namespace packbound
