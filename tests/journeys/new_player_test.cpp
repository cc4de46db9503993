/*
 * Plays a new game by touches from the first start through stage 10 and checks what the player has
 * gained on the way. drive::player decides what to do next and watched_hands carries it out,
 * counting each errand and failing the test when one does not succeed. The restarts in between
 * make the checks after them read what was saved, not what was still in memory.
 */
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_enum.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "tests/support/journey_test.h"
#include "tools/drive/player.h"
#include "tools/drive/touch_hands.h"

namespace packbound {
namespace {

// The time limit for each play_through() call, so a player who gets stuck fails the test instead
// of running on.
constexpr double HOUR = 3600;
constexpr int HERO = 0;
constexpr int FIRST_BOSS_DECK = 200;

// Keeps count of the errands, none of which may fail.
class watched_hands : public drive::touch_hands {
public:
    using touch_hands::touch_hands;

    // The real errand runs first, as the argument, and count() only looks at its result. The other
    // overrides work the same way.
    bool pick_card() override { return count(touch_hands::pick_card(), picks); }
    bool buy_deck(int in_deck) override { return count(touch_hands::buy_deck(in_deck), decks_bought); }
    bool complete_deck(int in_deck) override { return count(touch_hands::complete_deck(in_deck), decks_completed); }
    bool wear(const drive::gear_slot& in_place, int in_piece) override {
        return count(touch_hands::wear(in_place, in_piece), pieces_worn);
    }

    int picks = 0;
    int decks_bought = 0;
    int decks_completed = 0;
    int pieces_worn = 0;

private:
    // Passes the result on unchanged, so the player acts as it would with plain touch_hands. A
    // failed errand adds 0 and is reported, but the play goes on.
    static bool count(bool in_is_done, int& io_count) {
        EXPECT_TRUE(in_is_done);
        io_count += in_is_done;
        return in_is_done;
    }
};

using new_player = journey_test;

TEST_F(new_player, plays_by_touches_from_the_first_start_through_the_first_boss) {
    start();
    watched_hands hands(*game);
    drive::player player(*game, hands);
    const auto hero_exp = [] { return logic::dress::full_set::full_set_info_manager::getInstance().get_exp(HERO); };

    ASSERT_TRUE(player.play_through({1}, HOUR));
    EXPECT_EQ(hero_exp(), 57);
    // The same 57 after the restart shows that the experience was saved and that loading does not
    // add it a second time.
    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(hero_exp(), 57);
    // Clearing stage 1 opens stage 2 and nothing beyond it.
    EXPECT_TRUE(logic::stage_data::stage_data_manager::getInstance().is_enable_play(0, 2));
    EXPECT_FALSE(logic::stage_data::stage_data_manager::getInstance().is_enable_play(0, 3));

    ASSERT_TRUE(player.play_through({9}, HOUR));
    // runs() still holds the run of stage 1 from the first call, so nine runs for nine stages mean
    // that none was played twice.
    EXPECT_EQ(player.runs().size(), 9U) << "a stage before the first boss had to be repeated";
    for (const drive::run_record& run : player.runs())
        EXPECT_TRUE(run.seconds >= 20 && run.seconds <= 90) << "stage " << run.step.number << ": " << run.seconds;
    // The boss is played apart from the others, after the runs were counted and timed, so it may
    // take more than one try.
    ASSERT_TRUE(player.play_through({10}, HOUR));

    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(game->state().cleared, 10);
    EXPECT_TRUE(logic::story::story_data_manager::getInstance().is_exist(logic::story::story_enum::INDEX_SCENE1));
    using tutorial::tutorial_enum;
    for (const int type : {tutorial_enum::TYPE_INTRO, tutorial_enum::TYPE_DECK_TAKE, tutorial_enum::TYPE_CARD_TAKE,
                           tutorial_enum::TYPE_PET_TAKE})
        EXPECT_TRUE(tutorial::tutorial_data_manager::getInstance().is_exist(type)) << "tutorial " << type;
    EXPECT_TRUE(logic::deck::info::deck_info_manager::getInstance().is_complete(FIRST_BOSS_DECK));
    EXPECT_GE(obj::pet_info_manager::getInstance().data_length(), 2);
    EXPECT_GT(hands.picks, 0);
    EXPECT_GT(hands.decks_bought, 0);
    // More than one, so the deck checked above cannot be the only one completed.
    EXPECT_GT(hands.decks_completed, 1);
    EXPECT_GT(hands.pieces_worn, 0);
}

} // namespace
} // namespace packbound
