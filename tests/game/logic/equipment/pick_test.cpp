/*
 * Checks what a pick of equipment gives, what it costs and what a refused pick must leave alone.
 * The picks go through the bag, the purse, the card records and the pity counters, which are
 * shared managers, so each test sets up the stock it needs and reads the same managers afterwards.
 * Chances are set to zero where a promised grade has to show by itself, and the random seed is set
 * where two runs must match. The last tests load card and pity records directly and check how
 * their entries are read.
 */
#include "engine/runtime/random.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "game/logic/equipment/equipment_prob_manager.h"
#include "game/logic/network/reply.h"
#include "game/ui/common/pick_by_kind.h"
#include "tests/support/gear_test.h"

namespace packbound::testing_gear {

namespace {

using card_enum = logic::equipment::equipment_card::equipment_card_enum;

auto& cards() { return logic::equipment::equipment_card::equipment_card_info_manager::getInstance(); }
auto& pity() { return logic::equipment::equipment_fix_grade_info_manager::getInstance(); }

class equipment_picks : public gear_test {
protected:
    // Empties the bag again and answers the piece that a pick gave.
    static const equipment_info& picked(int in_result) {
        EXPECT_EQ(in_result, enums::BUY_OK);
        // The bag must be empty before the pick; otherwise the first item would be an older piece,
        // not the new one.
        const equipment_info& piece = *bag().get_item_vec(equipment_enum::TYPE_ALL).at(0);
        // Without this, thousands of picks in a row would run into the bag's limit.
        bag().reset(false);
        return piece;
    }
};

TEST_F(equipment_picks, every_kind_meets_its_odds) {
    // The chances of each kind add up to 1. Where a kind gives both GRADE_A_61 and GRADE_A, they
    // split the chance of an A one to four: the 0.05 of GRADE_TYPE_PREMIUM becomes 0.01 and 0.04.
    const std::pair<int, odds> kinds[] = {
        {equipment_enum::GRADE_TYPE_NORMAL,
         {{equipment_enum::GRADE_A_61, 0.0003},
          {equipment_enum::GRADE_A, 0.0012},
          {equipment_enum::GRADE_B, 0.0085},
          {equipment_enum::GRADE_C, 0.19},
          {equipment_enum::GRADE_D, 0.8}}},
        {equipment_enum::GRADE_TYPE_PREMIUM,
         {{equipment_enum::GRADE_A_61, 0.01},
          {equipment_enum::GRADE_A, 0.04},
          {equipment_enum::GRADE_B, 0.15},
          {equipment_enum::GRADE_C, 0.8}}},
        {equipment_enum::GRADE_TYPE_PREMIUM_61,
         {{equipment_enum::GRADE_A_61, 0.05}, {equipment_enum::GRADE_B_61, 0.15}, {equipment_enum::GRADE_C_61, 0.8}}},
        {equipment_enum::GRADE_TYPE_B,
         {{equipment_enum::GRADE_A_61, 0.03}, {equipment_enum::GRADE_A, 0.12}, {equipment_enum::GRADE_B, 0.85}}},
        {equipment_enum::GRADE_TYPE_B_61, {{equipment_enum::GRADE_A_61, 0.2}, {equipment_enum::GRADE_B_61, 0.8}}},
        {equipment_enum::GRADE_TYPE_A, {{equipment_enum::GRADE_A_61, 0.2}, {equipment_enum::GRADE_A, 0.8}}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.first);
        // The normal kind gets more draws because its rarest grade has a chance of 0.0003: about
        // 2.4 hits in 8000 draws, but only 0.6 in 2000.
        expect_odds(kind.first == equipment_enum::GRADE_TYPE_NORMAL ? 8000 : 2000, kind.second, [&] {
            return picked(packbound::ui::pick_equipment_with_card(kind.first, equipment_enum::TYPE_SHIELD, false))
                .data()
                ->grade();
        });
    }
    // With TYPE_ALL the type is drawn as well, each of the three equally often, so about 200 times
    // in 600 picks.
    expect_odds(600,
                {{equipment_enum::TYPE_WEAPON, 1 / 3.0},
                 {equipment_enum::TYPE_SHIELD, 1 / 3.0},
                 {equipment_enum::TYPE_ACCESSORY, 1 / 3.0}},
                [] {
                    return picked(packbound::ui::pick_equipment_with_card(equipment_enum::GRADE_TYPE_A_61,
                                                                          equipment_enum::TYPE_ALL, false))
                        .type();
                });
    // Thousands of picks that were not paid for have moved no pity counter.
    EXPECT_TRUE(pity().is_empty());
}

TEST_F(equipment_picks, every_fifth_and_tenth_paid_pick_is_better_even_across_a_restart) {
    // One round buys one pick of each premium kind for 210 ruby together, so 4200 ruby lasts for
    // exactly 20 rounds and the purse ends at 0.
    purse().ruby_add(20 * (80 + 130), "");
    for (int pick = 1; pick <= 20; ++pick) {
        // Seven rounds are done by now, so the better pick in round 10 comes on time only if the
        // count of 7 was saved and loaded.
        if (pick == 8) restart();
        auto& chances = logic::equipment::equipment_prob_manager::getInstance();
        // With no chance of an A or a B, a better grade can come only from the promise. The zeros
        // are set in each round, so they also hold after the restart.
        chances.premium_prob_a(0);
        chances.premium_prob_b(0);
        // A braced list is evaluated from left to right, so the two picks keep their order. Each
        // kind has its own counter, which moves once a round.
        for (const unsigned grade : {picked(gear().pick_premium(equipment_enum::TYPE_WEAPON)).data()->grade(),
                                     picked(gear().pick_premium_61(equipment_enum::TYPE_ALL)).data()->grade()}) {
            // Checked in both directions: rounds 5, 10, 15 and 20 must give at least a B, and the
            // others must stay below it. get_total_grade() puts the _61 grades on the same scale,
            // so one check serves both kinds.
            EXPECT_EQ(equipment_enum::get_total_grade(grade) >= static_cast<int>(equipment_enum::GRADE_B),
                      pick % 5 == 0)
                << pick;
            EXPECT_TRUE(pick % 10 != 0 ||
                        equipment_enum::get_total_grade(grade) == static_cast<int>(equipment_enum::GRADE_A))
                << pick;
        }
        // The counter runs from 1 to 9 and returns to 0 with the tenth pick, not with the fifth.
        EXPECT_EQ(pity().get_count(equipment_enum::GRADE_TYPE_PREMIUM, equipment_enum::TYPE_WEAPON), pick % 10);
    }
    EXPECT_EQ(purse().ruby(), 0);
    EXPECT_EQ(gear().pick_premium(equipment_enum::TYPE_WEAPON), enums::BUY_FAIL_REASON_RUBY_SHORTAGE);
    // Round 20 left the counters at 0, and the refused pick must not start one again.
    EXPECT_TRUE(pity().is_empty());
}

TEST_F(equipment_picks, a_single_pick_that_finds_nothing_takes_nothing) {
    // An empty table leaves no piece to be found.
    logic::equipment::data::local_data::getInstance().load_document(engine::json::array());
    // Ruby and card are both at hand, so the refusals below can come only from the missing piece,
    // and neither may be spent.
    purse().ruby_add(500, "");
    cards().take_card(card_enum::TYPE_ALL_TOP10, 1);
    EXPECT_EQ(gear().pick_premium(equipment_enum::TYPE_WEAPON), enums::BUY_FAIL_REASON_NOT_EXIST);
    EXPECT_EQ(packbound::ui::pick_equipment_with_card(equipment_enum::GRADE_TYPE_TOP10, equipment_enum::TYPE_ALL, true),
              enums::BUY_FAIL_REASON_NOT_EXIST);
    EXPECT_EQ(purse().ruby(), 500);
    EXPECT_EQ(cards().get_count(card_enum::TYPE_ALL_TOP10), 1);
    EXPECT_TRUE(pity().is_empty());
}

TEST_F(equipment_picks, a_pick_refused_at_the_till_leaves_the_chances_for_the_next_one) {
    const auto row_of_next_pick = [] {
        return picked(packbound::ui::pick_equipment_with_card(equipment_enum::GRADE_TYPE_B, equipment_enum::TYPE_WEAPON,
                                                              false))
            .equipment_index();
    };
    std::vector<int> untouched, after_refusals;
    // Both runs start from the same seed, so the lists agree only if the refused picks leave the
    // random sequence where it was. One extra number drawn would shift the picks that follow.
    engine::seed_random(7);
    for (int pick = 0; pick < 8; ++pick) untouched.push_back(row_of_next_pick());
    engine::seed_random(7);
    for (int pick = 0; pick < 8; ++pick) {
        EXPECT_EQ(gear().pick_premium(equipment_enum::TYPE_WEAPON), enums::BUY_FAIL_REASON_RUBY_SHORTAGE);
        after_refusals.push_back(row_of_next_pick());
    }
    EXPECT_EQ(after_refusals, untouched);
    EXPECT_TRUE(pity().is_empty());
}

TEST_F(equipment_picks, only_the_paid_ten_pick_promises_a_grade_c) {
    auto& chances = logic::equipment::equipment_prob_manager::getInstance();
    // Only grade D is left to chance, so a C must come from the promise.
    chances.normal_prob_a(0);
    chances.normal_prob_b(0);
    chances.normal_prob_c(0);
    purse().gold_add(100000, "");
    // The first free ten takes 10 cards and leaves 9. The second is refused as a whole and does
    // not give nine pieces.
    cards().take_card(card_enum::TYPE_WEAPON_NORMAL, 19);
    EXPECT_EQ(gear().pick_normal_multi(equipment_enum::TYPE_WEAPON), enums::BUY_OK);
    EXPECT_EQ(gear().pick_normal_free_ten(equipment_enum::TYPE_WEAPON), enums::BUY_OK);
    EXPECT_EQ(gear().pick_normal_free_ten(equipment_enum::TYPE_WEAPON), enums::BUY_FAIL_REASON_CARD_SHORTAGE);

    restart();
    EXPECT_EQ(purse().gold(), 10000);
    EXPECT_EQ(cards().get_count(card_enum::TYPE_WEAPON_NORMAL), 9);
    // Places 0 to 9 come from the paid pick, which therefore has to run first, and 10 to 19 from
    // the free one. The promised C is the last piece of the paid ten.
    for (int index = 0; index < 20; ++index)
        EXPECT_EQ(piece_at(index)->data()->grade(), index == 9 ? equipment_enum::GRADE_C : equipment_enum::GRADE_D);
    while (bag().total_size() < 141) bag().add_item_using_data_index(0, -1, 0, false, false);
    // Ten more pieces would make 151, above the limit of 150. The 10000 gold left would not pay
    // for the 90000 pick either, so this answer shows that room is checked before the price.
    EXPECT_EQ(gear().pick_normal_multi(equipment_enum::TYPE_WEAPON), enums::BUY_FAIL_REASON_MAX);
}

TEST_F(equipment_picks, each_card_pays_for_its_own_pick) {
    int shop_refreshes = 0;
    gear().add_event_listener(gear().EVENT_REFRESH_SHOP, owner(), [&] { ++shop_refreshes; });
    for (int card = 0; card <= card_enum::TYPE_ALL_TOP20; ++card) {
        EXPECT_FALSE(gear().pick_free(card, true));
        cards().take_card(card, 1);
        // The top cards are refused by pick_free() even when one is in stock, and the refusal must
        // leave the card there.
        const bool is_top = card >= card_enum::TYPE_ALL_TOP10;
        EXPECT_EQ(gear().pick_free(card, true), !is_top) << card;
        EXPECT_EQ(cards().get_count(card), is_top ? 1 : 0) << card;
    }
    // The thirteen kinds that are not for sale leave the shop's list when a pick finds no card, and with their last.
    EXPECT_EQ(shop_refreshes, 26);
    EXPECT_EQ(card_enum::get_type(equipment_enum::TYPE_SHIELD, equipment_enum::GRADE_TYPE_B_61), 18);
    EXPECT_EQ(card_enum::get_type(equipment_enum::TYPE_WEAPON, equipment_enum::GRADE_TYPE_TOP10), 0);
    // The two calls differ only in whether a card is required. The missing card is reported first;
    // without that demand, the search itself finds nothing for TYPE_ALL.
    EXPECT_EQ(packbound::ui::pick_equipment_with_card(equipment_enum::GRADE_TYPE_A, equipment_enum::TYPE_ALL, true),
              enums::BUY_FAIL_REASON_CARD_SHORTAGE);
    EXPECT_EQ(packbound::ui::pick_equipment_with_card(equipment_enum::GRADE_TYPE_A, equipment_enum::TYPE_ALL, false),
              enums::BUY_FAIL_REASON_NOT_EXIST);
}

TEST_F(equipment_picks, card_counts_never_fall_below_zero_and_a_negative_spend_gives_nothing) {
    EXPECT_TRUE(cards().take_card(5, 2));
    // Taking -3 from a count of 2 stops at 0 instead of going to -1.
    EXPECT_TRUE(cards().take_card(5, -3));
    EXPECT_EQ(cards().get_count(5), 0);
    EXPECT_TRUE(cards().use_card(5, 0)) << "a card on record, none spent";
    EXPECT_FALSE(cards().use_card(7, 0)) << "a card never taken";

    cards().take_card(5, 2);
    EXPECT_FALSE(cards().use_card(5, 3));
    // Spending -4 would otherwise add four cards.
    EXPECT_FALSE(cards().use_card(5, -4));
    EXPECT_EQ(cards().get_count(5), 2);
    EXPECT_TRUE(cards().use_card(5, 2));
    // A type that is used up stays on record with a count of 0 and is saved that way.
    EXPECT_EQ(cards().save_info(), parse(R"({"0": {"t": 5, "c": 0}})"));
}

// A record is read back entry for entry: a type saved twice stays twice, the first one counts, and none is lost.
TEST_F(equipment_picks, a_card_record_is_read_as_it_was_written) {
    const engine::json saved = parse(R"({"0": {"t": 5, "c": 1}, "1": {"t": 3, "c": 2}, "2": {"t": 5, "c": 4}})");
    ASSERT_TRUE(cards().load_info(saved));
    EXPECT_EQ(cards().item_vec().size(), 3U);
    // The answer is 1, the count of the first entry, not the sum of 5.
    EXPECT_EQ(cards().get_count(5), 1);
    EXPECT_TRUE(cards().use_card(5, 1));
    // The four cards in the later entry of the same type do not step in once the first is used up.
    EXPECT_FALSE(cards().use_card(5, 1));
    EXPECT_EQ(cards().save_info(), parse(R"({"0": {"t": 5, "c": 0}, "1": {"t": 3, "c": 2}, "2": {"t": 5, "c": 4}})"));
    // A document without content is refused, and the three entries stay as they were.
    EXPECT_FALSE(cards().load_info(engine::json()));
    EXPECT_EQ(cards().item_vec().size(), 3U);
    // A server's list replaces the cards by its pairs of type and count that follow the first field.
    cards().load_info_from_server(logic::network::reply("x|3|2|5|1"));
    EXPECT_EQ(cards().save_info(), parse(R"({"0": {"t": 3, "c": 2}, "1": {"t": 5, "c": 1}})"));
}

// Counters are found by their pair, not by the key or the order of the record; others keep their count.
TEST_F(equipment_picks, a_pity_record_sets_only_the_counters_it_names) {
    // Gives the shield counter a count that the record below does not name, so that its survival
    // can be seen.
    pity().add_count(equipment_enum::GRADE_TYPE_PREMIUM, equipment_enum::TYPE_SHIELD);
    ASSERT_TRUE(pity().load_info(parse(R"({"9": {"g_t": 1, "e_t": 0, "c": 7}, "0": {"g_t": 4, "e_t": 999, "c": 3},
                                          "1": {"g_t": 2, "e_t": 0, "c": 4}})")));
    EXPECT_EQ(pity().get_count(equipment_enum::GRADE_TYPE_PREMIUM, equipment_enum::TYPE_WEAPON), 7);
    EXPECT_EQ(pity().get_count(equipment_enum::GRADE_TYPE_PREMIUM_61, equipment_enum::TYPE_ALL), 3);
    EXPECT_EQ(pity().get_count(equipment_enum::GRADE_TYPE_PREMIUM, equipment_enum::TYPE_SHIELD), 1);
    // A pair without a counter answers -1, which keeps it apart from a counter that stands at 0.
    EXPECT_EQ(pity().get_count(equipment_enum::GRADE_TYPE_A, equipment_enum::TYPE_WEAPON), -1);
    // The record has three entries, yet there are seven counters: loading fills in counts and does
    // not rebuild the list.
    EXPECT_EQ(pity().item_vec().size(), 7U);
    EXPECT_FALSE(pity().load_info(engine::json()));
    EXPECT_EQ(pity().get_count(equipment_enum::GRADE_TYPE_PREMIUM, equipment_enum::TYPE_WEAPON), 7);
    // A count is read as it stands, even one that a pick never leaves behind.
    ASSERT_TRUE(pity().load_info(parse(R"({"0": {"g_t": 1, "e_t": 1, "c": 12}})")));
    EXPECT_EQ(pity().get_count(equipment_enum::GRADE_TYPE_PREMIUM, equipment_enum::TYPE_SHIELD), 12);
    // The manager is one shared instance, so the count of 12 is not left behind in it.
    pity().reset(false);
}

} // namespace

} // namespace packbound::testing_gear
