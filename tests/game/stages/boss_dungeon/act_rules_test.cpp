/*
 * Holds the reward rules of the boss dungeon and fire mountain runs: whether a row grants a random
 * deck, what a clear reward turns into, what a run books and pays, and how the fire mountain rolls
 * its acts. In a boss run, gold and drops are first booked per act and reach the player through
 * take_reward(). Several rules depend on the decks the player holds or the room in the bag, so the
 * fixture's helpers set those up through reward_manager. Random rules run under fixed seeds and
 * are checked against bounds.
 */
#include "engine/runtime/random.h"
#include "game/contents/fire_mountain/logic/data/local_data.h"
#include "game/logic/card/card_enum.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/stages/boss_dungeon/game_data.h"
#include "game/stages/boss_dungeon/util/util_reward.h"
#include "game/stages/fire_mountain/game_data.h"
#include "tests/support/rules_test.h"

#include <algorithm>

namespace packbound {
namespace {

using stages::boss_dungeon::util::util_reward;

constexpr int KNOWN_PIECE = 306;
// The decks that a random boss deck draws from, grade B last.
constexpr int RANDOM_DECKS[] = {258, 267, 274, 259, 260, 269, 261, 270, 277, 262, 271, 263, 265, 272,
                                266, 273, 280, 486, 487, 488, 489, 493, 494, 495, 276, 278, 279};

class act_rules : public rules_test {
protected:
    static void own_deck(int in_deck) {
        obj::reward_manager::getInstance().take_reward(obj::reward_enum::TYPE_DECK, in_deck, 1);
    }
    static int owned_listed_decks() {
        auto& decks = logic::deck::info::deck_info_manager::getInstance();
        return static_cast<int>(std::count_if(std::begin(RANDOM_DECKS), std::end(RANDOM_DECKS),
                                              [&](int in_deck) { return decks.get_item(in_deck) != nullptr; }));
    }
    // The assertion also ends the loop: if a piece were refused before the bag is full, the loop
    // would never finish. It leaves just this helper, not the calling test.
    static void fill_bag() {
        while (!logic::stat_obj::stat_obj_manager::getInstance().is_inventory_max())
            ASSERT_TRUE(obj::reward_manager::getInstance().take_reward_equipment(KNOWN_PIECE, nullptr));
    }
    static engine::ref<stages::boss_dungeon::game_data> boss_run() {
        auto run = engine::make<stages::boss_dungeon::game_data>();
        run->reset();
        return run;
    }
};

TEST_F(act_rules, the_catch_up_table_withholds_and_forces_random_decks_by_row_and_decks_held) {
    struct line {
        int row;
        int owned;
        bool grants;
    };
    // Rows 15 and 29 show the edge of a cap: with 4 held row 15 must grant, with 5 it must
    // withhold. Row 9 ends its band, so 2 held, one short of three, forces a deck.
    const line decided[] = {{20, 20, true}, {7, 0, true},   {5, 3, false}, {9, 2, true},   {15, 5, false},
                            {15, 4, true},  {29, 8, false}, {29, 7, true}, {37, 9, false}, {48, 10, true}};
    for (const line& it : decided)
        EXPECT_EQ(util_reward::is_enable_have_deck_random(it.row, it.owned), it.grants) << it.row;

    // Where no line decides, about three draws in ten grant.
    engine::seed_random(20);
    int granted = 0;
    for (int draw = 0; draw < 1000; ++draw) granted += util_reward::is_enable_have_deck_random(3, 0);
    // The standard deviation of 1000 draws at 0.3 is about 14.5, so 50 leaves more than three of
    // them as room.
    EXPECT_NEAR(granted, 300, 50);
}

TEST_F(act_rules, clearing_every_row_of_a_band_leaves_the_player_holding_its_cap) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        // Without a fresh player the decks of the previous seed would still count, and the cap
        // would be met from the start.
        restart();
        engine::seed_random(seed);
        for (int row = 0; row < 10; ++row) {
            // A granted deck is owned before the next row is asked, since the answer depends on
            // the number held. A player with none by row 7 is forced there, and one with two at
            // row 9 again, so an unlucky seed still ends at three.
            if (const auto deck = util_reward::get_deck_random(row)) own_deck(deck->index());
            EXPECT_LE(owned_listed_decks(), 3) << "seed " << seed << " row " << row;
        }
        EXPECT_EQ(owned_listed_decks(), 3) << "seed " << seed;
    }
}

TEST_F(act_rules, from_row_twenty_a_random_deck_is_never_of_grade_b_even_where_one_is_due) {
    // Leaves 24 of the 27 listed decks held, so only the three of grade B could still be drawn.
    for (const int deck : RANDOM_DECKS)
        if (deck != 276 && deck != 278 && deck != 279) own_deck(deck);
    EXPECT_FALSE(util_reward::get_deck_random(20));
}

TEST_F(act_rules,
       a_clear_reward_of_a_held_deck_becomes_a_card_and_one_of_a_base_item_a_piece_of_it_even_in_a_full_bag) {
    own_deck(264);
    const auto for_deck = util_reward::get_clear_data(5, obj::reward_data{obj::reward_enum::TYPE_DECK, 264, 1, 1});
    ASSERT_TRUE(for_deck);
    EXPECT_EQ(for_deck->type(), obj::reward_enum::TYPE_CARD);

    const int base = logic::equipment::info::equipment_info_manager::getInstance().make_info(KNOWN_PIECE)->base_index();
    // An empty answer becomes type -1 and fails the comparison, instead of being read as a reward.
    EXPECT_EQ(
        util_reward::get_clear_data(5, obj::reward_data{14, base, 1, 1}).value_or(obj::reward_data{-1, 0, 0, 0}).type(),
        obj::reward_enum::TYPE_EQUIPMENT);
    // The result refuses it then, as the entrance warned.
    fill_bag();
    EXPECT_EQ(
        util_reward::get_clear_data(5, obj::reward_data{14, base, 1, 1}).value_or(obj::reward_data{-1, 0, 0, 0}).type(),
        obj::reward_enum::TYPE_EQUIPMENT);
}

// Gold is booked by act number from 1 to 10, rewards by slot from 0, so slot 3 belongs to act 4.
// Mixing the two up would pay the wrong act.
TEST_F(act_rules, a_run_pays_only_its_cleared_acts_once_and_lists_only_what_it_granted) {
    auto run = boss_run();
    EXPECT_FALSE(run->add_gain_gold(0, 10));
    EXPECT_FALSE(run->add_gain_gold(11, 10));
    for (int act = 1; act <= 4; ++act) ASSERT_TRUE(run->add_gain_gold(act, 100 * act));
    obj::reward_data dungeon_card{obj::reward_enum::TYPE_CARD, logic::card::card_enum::INDEX_BOSS_DUNGEON_1, 1, 1};
    obj::reward_data piece{obj::reward_enum::TYPE_EQUIPMENT, KNOWN_PIECE, 1, 1};
    obj::reward_data late_card{obj::reward_enum::TYPE_CARD, logic::card::card_enum::INDEX_BOSS_DUNGEON_2, 1, 1};
    ASSERT_TRUE(run->push_reward_during_game(0, dungeon_card));
    ASSERT_TRUE(run->push_reward_during_game(1, piece));
    ASSERT_TRUE(run->push_reward_during_game(3, late_card));
    // A piece for a slot past the tenth act is rolled, then refused and not booked.
    obj::reward_data stray{obj::reward_enum::TYPE_EQUIPMENT, KNOWN_PIECE, 1, 1};
    EXPECT_FALSE(run->push_reward_during_game(10, stray));
    // The roll is written into the caller's object even though the slot is refused, so a rejected
    // reward comes back changed.
    EXPECT_TRUE(stray.additional_data());
    EXPECT_EQ(run->get_gain_equipment_during_game(10), nullptr);
    // Filled only now, so that the piece is already booked but finds no room at pay-out. The list
    // below still holds it.
    fill_bag();
    // The result's list: the booked drops of the acts asked for, none for a negative count.
    EXPECT_FALSE(run->total_gain_reward_vec(-1));
    EXPECT_EQ(run->total_gain_reward_vec(2).value_or(stages::boss_dungeon::act_game_data::reward_vec{}).size(), 2u);

    const double gold = logic::user::user_data::getInstance().gold();
    ASSERT_TRUE(run->take_reward(3));
    // Acts 1 to 3 pay 100 + 200 + 300 = 600; the 400 booked for act 4 stays out.
    EXPECT_EQ(logic::user::user_data::getInstance().gold(), gold + 600);
    EXPECT_EQ(run->total_gain_gold(), 600);
    // The piece did not fit the bag, and the fourth act was not cleared.
    ASSERT_EQ(run->granted_reward_vec().size(), 1u);
    EXPECT_EQ(run->granted_reward_vec()[0].index(), dungeon_card.index());
    EXPECT_EQ(logic::card::info::card_info_manager::getInstance().get_count(dungeon_card.index()), 1);
    EXPECT_EQ(logic::card::info::card_info_manager::getInstance().get_count(late_card.index()), 0);
    // A second call must be refused as a whole, or the same acts would pay again.
    EXPECT_FALSE(run->take_reward(3));
    EXPECT_EQ(logic::user::user_data::getInstance().gold(), gold + 600);
}

TEST_F(act_rules, a_cleared_boss_run_drops_its_acts_and_counters) {
    auto run = boss_run();
    run->appear_count(5);
    run->boss_card_drop_count(3);
    ASSERT_TRUE(run->add_gain_gold(1, 10));
    ASSERT_TRUE(run->clear());
    // The appear count rests at 1 after clearing, while the drop count and the current index go to
    // 0.
    EXPECT_EQ(run->appear_count(), 1);
    EXPECT_EQ(run->boss_card_drop_count(), 0);
    EXPECT_EQ(run->current_index(), 0);
    EXPECT_EQ(run->get_gain_reward_during_game(0), nullptr);
    EXPECT_FALSE(run->add_gain_gold(1, 10));
}

TEST_F(act_rules, the_fire_mountain_rolls_its_acts_ahead_with_its_boss_card_last) {
    contents::fire_mountain::logic::data::local_data table;
    table.load_data();
    const auto* const record = table.data();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->get_enmey_count(8), 2);
    EXPECT_EQ(record->get_enmey_appear_count(8), 2);
    EXPECT_EQ(record->get_enmey_count(11), 1);
    EXPECT_EQ(record->reward_vec().size(), 6u);

    for (const std::uint64_t seed : {7, 8, 9}) {
        engine::seed_random(seed);
        std::vector<stages::fire_mountain::act_game_data::reward_vec> lists;
        ASSERT_TRUE(stages::fire_mountain::util::util_reward_make{}.set_info(lists, record, 496));
        ASSERT_EQ(lists.size(), 10u);
        // Summed over all ten acts, so the bound after the loop is for the whole run, not for one
        // act.
        int rare_stones = 0;
        for (int slot = 0; slot < 10; ++slot) {
            const auto& act = lists[slot];
            // Odd acts, which are the even slots, hold 3 to 5 of ingredient 0; even acts hold 1 to
            // 3 of ingredient 1.
            const int stone = slot % 2 == 0 ? 0 : 1;
            const auto common = std::find_if(act.begin(), act.end(), [&](const obj::reward_data& in_reward) {
                return in_reward.type() == obj::reward_enum::TYPE_INGREDIENT && in_reward.index() == stone;
            });
            ASSERT_NE(common, act.end()) << "act " << slot + 1;
            EXPECT_GE(common->value(), stone == 0 ? 3 : 1);
            EXPECT_LE(common->value(), stone == 0 ? 5 : 3);
            rare_stones +=
                static_cast<int>(std::count_if(act.begin(), act.end(), [](const obj::reward_data& in_reward) {
                    return in_reward.type() == obj::reward_enum::TYPE_INGREDIENT && in_reward.index() == 2;
                }));
        }
        EXPECT_LE(rare_stones, 1);
        EXPECT_EQ(lists[9].back().type(), obj::reward_enum::TYPE_CARD);
        EXPECT_EQ(lists[9].back().index(), 71);
    }
}

TEST_F(act_rules, a_fire_mountain_run_start_without_a_row_or_after_clearing_changes_nothing) {
    contents::fire_mountain::logic::data::local_data table;
    table.load_data();
    ASSERT_TRUE(table.data());
    auto run = engine::make<stages::fire_mountain::game_data>();
    run->reset();
    EXPECT_EQ(run->enable_monster_index_vec().size(), 8u);
    ASSERT_TRUE(run->set_dungeon_data(table.data()));
    // A null row is refused without touching what the earlier call set up, so slot 0 still
    // answers.
    EXPECT_FALSE(run->set_dungeon_data(nullptr));
    ASSERT_TRUE(run->get_gain_reward(0));

    run->clear();
    EXPECT_TRUE(run->enable_monster_index_vec().empty());
    EXPECT_FALSE(run->get_gain_reward(0));
    // The same row was accepted before, so it is the cleared state of the run that refuses it.
    EXPECT_FALSE(run->set_dungeon_data(table.data()));
    EXPECT_FALSE(run->get_gain_reward(0));
}

TEST_F(act_rules, a_fire_mountain_record_reads_what_is_missing_as_never_or_one) {
    contents::fire_mountain::logic::data::fire_mountain_data record;
    record.load(
        parse(R"({"s_l": -5, "l_a": 4294967295.5, "a3_e_c": 0, "a3_e_a_c": -2, "r2_t": -1, "r1_t": 17, "r1_i": 0,
                          "r1_p_a1": true, "r1_p_a2": "0.5", "r1_p_a3": 0.25, "r1_p_a5": "often"})"));
    // The levels are read unsigned and kept signed.
    EXPECT_EQ(record.start_level(), -5);
    // 4294967295.5 loses its fraction and becomes the largest 32-bit unsigned value, which reads
    // -1 once signed.
    EXPECT_EQ(record.level_add(), -1);
    EXPECT_EQ(record.get_enmey_count(3), 1);
    EXPECT_EQ(record.get_enmey_appear_count(3), 1);
    EXPECT_EQ(record.get_enmey_count(0), 1);
    EXPECT_EQ(record.boss_card_index(), 0);
    // Entry 1 reads type 0, not the -1 given as r2_t, and five entries are held where the loaded
    // table's own record has six.
    ASSERT_EQ(record.reward_vec().size(), 5u);
    // Chances are asked by slot from 0 while the keys count from 1: slot 3 is r1_p_a4, which is
    // absent, and -1 stands for never.
    EXPECT_EQ(record.reward_vec()[0].get_ratio(3), -1);
    // A chance is read as a number: a flag or a numeral counts, a word is never.
    EXPECT_EQ(record.reward_vec()[0].get_ratio(0), 1);
    EXPECT_EQ(record.reward_vec()[0].get_ratio(1), 0.5);
    EXPECT_EQ(record.reward_vec()[0].get_ratio(2), 0.25);
    EXPECT_EQ(record.reward_vec()[0].get_ratio(4), -1);
    EXPECT_EQ(record.reward_vec()[1].reward_type(), 0);
}

} // namespace
} // namespace packbound
