#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/user/user_data.h"
#include "tests/support/field_test.h"

#include <random>

namespace packbound {
namespace {

using logic::card::info::card_info_manager;

constexpr int ROUNDS = 25;
constexpr double PICK_PRICE = 70;

// The game ends at random moments, as if the process were killed, around the two moments at which a price and what it
// pays for are written: a stage's clear and a paid choice of three cards. After each start both halves are there, or
// neither.
class sudden_end : public field_test {
protected:
    void SetUp() override {
        start({.profile = "mid", .server = "off"});
        logic::user::user_data::getInstance().ruby_add(PICK_PRICE * ROUNDS, "");
    }

    // Ends the game after that many frames and starts it again on the same folder.
    void end_after(int in_frames) {
        game->run(in_frames / 60.0);
        game->restart();
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    }
    int frames_up_to(double in_seconds) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(in_seconds * 60))(chance);
    }

    static double hero_exp() { return logic::dress::full_set::full_set_info_manager::getInstance().get_exp(0); }
    static int cards_gained() {
        int sum = 0;
        for (const auto& card : card_info_manager::getInstance().item_vec()) sum += card.total_count();
        return sum;
    }

    std::mt19937 chance{29};
};

TEST_F(sudden_end, a_clear_or_a_paid_pick_ended_at_any_moment_keeps_both_of_its_halves_or_neither) {
    int cleared_runs = 0;
    int kept_picks = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        // The clear pays a moment after the last wave falls, and the result follows some seconds later.
        const drive::game_state before = game->state();
        const double exp_before = hero_exp();
        const int stage = std::min(before.cleared + 1, 69);
        ASSERT_TRUE(fight(stage));
        ASSERT_TRUE(game->run_until(
            [] {
                if (field().game_data()->wave_phase < game_enum::MAX_WAVE) fell_monsters();
                return is_fighting() && field().game_data()->wave_phase == game_enum::MAX_WAVE &&
                       field().monster_list()->is_exist();
            },
            120));
        fell_monsters();
        end_after(frames_up_to(4));
        const bool is_paid = game->state().gold != before.gold;
        EXPECT_EQ(hero_exp() != exp_before, is_paid) << "the experience goes with the gold";
        EXPECT_EQ(game->state().cleared >= stage, is_paid || before.cleared >= stage) << "and so does the stage";
        cleared_runs += is_paid;

        // The pick pays at its confirmation; the card is granted at the choice, which may come before the end.
        const double ruby = game->state().ruby;
        const int cards = cards_gained();
        ASSERT_TRUE(open_popup(popup_enums::POPUP_CARD_MANAGE));
        ASSERT_TRUE(press("x70"));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        game->run(frames_up_to(2) / 60.0);
        if (game->state().shows(popup_enums::POPUP_CARD_PICK_MULTI) && game->press(lang_text(lang_enum::TAKE))) {
            game->run(0.5);
            game->press(lang_text(lang_enum::TXT_CONFIRM));
        }
        end_after(frames_up_to(0.5));
        const bool is_spent = game->state().ruby == ruby - PICK_PRICE;
        const bool is_offered = !card_info_manager::getInstance().pending_picks().empty();
        EXPECT_TRUE(is_spent || game->state().ruby == ruby);
        EXPECT_EQ(is_spent, cards_gained() == cards + 1 || is_offered);
        EXPECT_FALSE(cards_gained() > cards && is_offered) << "one card, once";
        EXPECT_EQ(game->state().shows(popup_enums::POPUP_CARD_PICK_MULTI), is_offered);
        kept_picks += is_offered;
        if (is_offered) {
            ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_PICK_MULTI));
            game->tap({384, 20});
            ASSERT_TRUE(press(lang_text(lang_enum::TAKE)));
            ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
            ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
            game->run(1);
            EXPECT_EQ(cards_gained(), cards + 1);
        }
    }
    // The random moments fall on both sides of each payment.
    EXPECT_GT(cleared_runs, 0);
    EXPECT_LT(cleared_runs, ROUNDS);
    EXPECT_GT(kept_picks, 0);
}

} // namespace
} // namespace packbound
