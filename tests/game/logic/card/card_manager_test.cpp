/*
 * Exercises the card rules through shared manager instances: which type a random number gives,
 * what a pick costs and what reaches the save. A typical test puts gold or ruby in the purse,
 * picks through the card manager, then reads the outcome from the purse and the owned cards.
 * Chances, table contents and money have to be in place before the pick that depends on them. A
 * restart() between acting and checking makes the check read saved state, and reseeding the random
 * state makes a draw repeatable.
 */
#include "tests/support/rules_test.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <set>

#include "engine/runtime/random.h"
#include "game/logic/card/card_enum.h"
#include "game/logic/card/card_manager.h"
#include "game/logic/card/card_prob_manager.h"
#include "game/logic/card/card_shop_info/card_shop_info_manager.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/user/user_data.h"

namespace packbound {

namespace card_enum = logic::card::card_enum;
using logic::card::card_manager;
using logic::card::card_prob_manager;
using logic::card::card_shop_info::card_shop_info_manager;
using logic::card::info::card_info_manager;
using logic::user::user_data;
using card_table = logic::card::data::local_data;

namespace {

class cards : public rules_test {
protected:
    static card_manager& manager() { return card_manager::getInstance(); }
    static card_info_manager& owned() { return card_info_manager::getInstance(); }
    // The row pointer is dereferenced unchecked, so pass an index the loaded table holds, not the
    // -1 of a refused pick.
    static int type_of(int in_index) { return card_table::getInstance().get_data_using_index(in_index)->type; }
};

// The type ranges are half open. With a next number of 0.4, chances of 0.4 and 0.5 give pets [0,
// 0.4) and equipment [0.4, 0.9), so 0.4 itself is equipment.
TEST_F(cards, a_draw_on_a_bound_falls_to_the_next_type) {
    // The number that comes next, read and given back.
    const std::uint64_t state = engine::random_state();
    const double next = engine::random();
    const auto roll = [&](double in_pet, double in_equipment) {
        // random_type uses up the number, so the state is put back before each roll; otherwise the
        // later rolls would meet a number other than next.
        engine::seed_random(state);
        return manager().random_type(in_pet, in_equipment);
    };
    EXPECT_EQ(roll(next, 0.5), card_enum::TYPE_EQUIPMENT);
    // Halving a double is exact here, so the two chances add up to precisely next and the draw
    // lands on the upper bound of equipment.
    EXPECT_EQ(roll(next / 2, next / 2), card_enum::TYPE_NORMAL);
    EXPECT_EQ(roll(std::nextafter(next, 1.0), 0), card_enum::TYPE_PET);
    EXPECT_EQ(manager().str_code(7), "vr007");
}

TEST_F(cards, every_pick_draws_with_the_chances_that_stand_at_the_time) {
    auto& chances = card_prob_manager::getInstance();
    // Chances of 0 and 1 make the outcome certain, so a single pick is enough to show which value
    // was used.
    chances.prob_pick_normal_pet = 0;
    chances.prob_pick_normal_equipment = 1;
    chances.prob_pick_3_pet = 1;
    chances.prob_pick_select_pet = 1;
    user_data::getInstance().gold_add(6000, "");
    user_data::getInstance().ruby_add(70, "");

    EXPECT_EQ(type_of(manager().pick_normal()), card_enum::TYPE_EQUIPMENT);
    const std::vector<int> three = manager().pick_3().value();
    for (const int index : three) EXPECT_EQ(type_of(index), card_enum::TYPE_PET);
    card_shop_info_manager::getInstance().refresh(false);
    for (const int index : card_shop_info_manager::getInstance().info().index_vec())
        EXPECT_EQ(type_of(index), card_enum::TYPE_PET);
}

TEST_F(cards, normal_picks_match_their_odds_and_stop_with_the_gold) {
    constexpr int PICKS = 5000;
    // Pays for 5000 picks and leaves 5999, one gold short of another. The run of 5010 below
    // therefore stops early, yet still answers true.
    user_data::getInstance().gold_add(6000.0 * PICKS + 5999, "");
    EXPECT_TRUE(manager().pick_normal_multi(PICKS + 10));
    EXPECT_EQ(manager().pick_normal(), -1);
    restart();
    std::array<int, 4> by_type{};
    for (const auto& card : owned().item_vec()) by_type[type_of(card.index())] += card.count();
    EXPECT_EQ(user_data::getInstance().gold(), 5999);
    EXPECT_EQ(by_type[card_enum::TYPE_NORMAL] + by_type[card_enum::TYPE_PET] + by_type[card_enum::TYPE_EQUIPMENT],
              PICKS);
    // The margins are about three and a half standard deviations: 100 pets give or take 35, and
    // 1000 equipment cards give or take 100.
    EXPECT_NEAR(by_type[card_enum::TYPE_PET], 0.02 * PICKS, 35);
    EXPECT_NEAR(by_type[card_enum::TYPE_EQUIPMENT], 0.2 * PICKS, 100);
}

TEST_F(cards, the_three_card_pick_shows_different_cards_and_grants_none) {
    constexpr int PICKS = 500;
    user_data::getInstance().ruby_add(70 * PICKS, "");
    int pet_cards = 0;
    for (int pick = 0; pick < PICKS; ++pick) {
        const std::vector<int> drawn = manager().pick_3().value();
        ASSERT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3u);
        for (const int index : drawn) pet_cards += type_of(index) == card_enum::TYPE_PET;
    }
    // 500 picks show 1500 cards, of which a fifth, 300, should be pets. The ruby paid for exactly
    // these picks, so the next one is refused.
    EXPECT_NEAR(pet_cards, 0.2 * 3 * PICKS, 55);
    EXPECT_FALSE(manager().pick_3());
    EXPECT_TRUE(owned().item_vec().empty());
}

// The price and the offer are saved together; the choice grants one of the three cards, once.
TEST_F(cards, a_paid_pick_keeps_its_offer_until_one_card_is_taken) {
    user_data::getInstance().ruby_add(70, "");
    const std::vector<int> drawn = manager().pick_3().value();
    restart();
    EXPECT_EQ(user_data::getInstance().ruby(), 0);
    ASSERT_EQ(owned().pending_picks(), std::vector<std::vector<int>>{drawn});
    // Finds the lowest number that was not offered: for an offer of 0, 1 and 5 it stops at 2.
    int other = 0;
    while (std::find(drawn.begin(), drawn.end(), other) != drawn.end()) ++other;
    // The wrong card is tried first because its refusal must leave the offer standing for the next
    // line. Once one card is taken, the whole offer is closed, including the cards not chosen.
    EXPECT_FALSE(owned().take_pending_pick(other));
    EXPECT_TRUE(owned().take_pending_pick(drawn[1]));
    EXPECT_FALSE(owned().take_pending_pick(drawn[1]));
    EXPECT_FALSE(owned().take_pending_pick(drawn[0]));

    restart();
    EXPECT_TRUE(owned().pending_picks().empty());
    EXPECT_EQ((std::array{owned().get_count(drawn[0]), owned().get_count(drawn[1]), owned().get_count(drawn[2])}),
              (std::array{0, 1, 0}));
}

// The price comes first: a pick that cannot be paid draws nothing, so the run's chances go on as before.
TEST_F(cards, a_normal_pick_that_cannot_be_paid_draws_no_card) {
    const std::uint64_t state = engine::random_state();
    EXPECT_EQ(manager().pick_normal(), -1);
    EXPECT_FALSE(manager().pick_normal_multi(10));
    EXPECT_EQ(engine::random_state(), state);
    EXPECT_TRUE(owned().item_vec().empty());
}

TEST_F(cards, a_pick_that_cannot_give_cards_costs_nothing) {
    // Neither kind of pick can be served from this single row. The purse holds the exact price of
    // both, so the refusals below are not for lack of money.
    card_table::getInstance().load_document(parse(R"([{"i":0,"g":1}])"));
    auto& purse = user_data::getInstance();
    purse.gold_add(6000, "");
    purse.ruby_add(70, "");
    EXPECT_EQ(manager().pick_normal(), -1);
    EXPECT_FALSE(manager().pick_3());
    EXPECT_EQ(purse.gold() + purse.ruby(), 6070);
}

TEST_F(cards, a_multiple_pick_passes_over_the_draws_that_find_no_card) {
    // Half the draws ask for an equipment card, which this table lacks: they cost nothing and the run goes on.
    card_table::getInstance().load_document(parse(R"([{"i":0,"g":0}])"));
    auto& chances = card_prob_manager::getInstance();
    chances.prob_pick_normal_pet = 0;
    chances.prob_pick_normal_equipment = 0.5;
    auto& purse = user_data::getInstance();
    purse.gold_add(6000.0 * 100, "");
    EXPECT_TRUE(manager().pick_normal_multi(100));
    const int gained = owned().get_count(0);
    EXPECT_NEAR(gained, 50, 20);
    // Payment follows the cards gained: with 47 gained, the price of the 53 misses, 318000 gold,
    // is still there.
    EXPECT_EQ(purse.gold(), 6000.0 * (100 - gained));
}

TEST_F(cards, the_select_offer_shrinks_by_the_card_taken) {
    auto& offer = card_shop_info_manager::getInstance();
    int refreshes = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_CARD_SHOP_SELECT_REFRESH, owner(),
                                                   [&] { ++refreshes; });
    offer.refresh(false);
    // A copy, because remove_item shortens the manager's own list while both original indexes are
    // still needed below.
    const std::vector<int> offered = offer.info().index_vec();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_TRUE(offer.remove_item(offered[0]));
    EXPECT_FALSE(offer.remove_item(offered[0]));
    EXPECT_EQ(offer.info().index_vec(), std::vector{offered[1]});
    // The count covers the refresh, the successful removal and the failed one, which together
    // raise a single event.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(cards, a_damaged_save_loads_what_is_sound) {
    // Card 6 has its count of -2 read as 0, so adding one copy gives 1. Its huge total ends at the
    // largest int and does not wrap when that copy is counted. The null entry and card 999 are
    // left out.
    owned().load_info(parse(R"({"5":{"i":5,"c":0,"t_c":4},"6":{"i":6,"c":-2,"t_c":1e300},"7":null,"999":{"c":1}})"));
    EXPECT_FALSE(owned().sub_count(5));
    owned().add_item(6, -1, 0, true, false);
    EXPECT_EQ(owned().save_info(), parse(R"({"5":{"i":5,"c":0,"t_c":4},"6":{"i":6,"c":1,"t_c":2147483647}})"));
}

// Read once a run: a second request reads nothing and answers false, yet still says the table is there, so that a
// start-up running its queue again goes on past it.
TEST_F(cards, the_table_is_read_once_and_answers_a_second_load_too) {
    int answers = 0;
    card_table::getInstance().add_event_listener(EventIDManager::EVENT_LOADED_DATA, owner(), [&] { ++answers; });
    turn();
    // The first turn() may deliver answers from the initial load, so the count restarts here to
    // cover the second request alone.
    answers = 0;
    // Comparing addresses rather than contents would also reveal a reload that built identical
    // rows anew.
    const logic::card::data::card_data* const first = &card_table::getInstance().data().front();
    EXPECT_FALSE(card_table::getInstance().load_data());
    turn();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(&card_table::getInstance().data().front(), first);
}

} // namespace

} // namespace packbound
