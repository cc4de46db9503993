/*
 * Checks the record a dungeon run keeps of its gold and drops: what a payment grants, what is
 * listed afterwards, and when the act lists exist. A run is made and reset first, then fed gold
 * and rewards act by act, and the outcome is read back from the record and from the player's own
 * balances. The dungeon manager, the user's gold and ruby and the bag are shared objects, so
 * payments are measured as differences and the bag is filled before the run is rolled.
 */
#include "engine/runtime/random.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/stages/dungeon/game_data.h"
#include "tests/support/rules_test.h"

#include <algorithm>

namespace packbound {
namespace {

using stages::dungeon::game_data;

constexpr int KNOWN_PIECE = 306;
constexpr int SLIME_GROTTO = 0;

class dungeon_run : public rules_test {
protected:
    dungeon_run() { logic::dungeon::dungeon_manager::getInstance().dungeon_index = SLIME_GROTTO; }

    static engine::ref<game_data> run() {
        auto made = engine::make<game_data>();
        made->reset();
        return made;
    }
    // Leaves room in the bag for that many pieces.
    static void fill_bag_but(int in_room) {
        // A bag already at or past the wanted level takes nothing more. The assertion leaves this
        // helper as soon as a piece is refused, so the loop cannot spin on a count that no longer
        // grows.
        while (logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count() + in_room <
               logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX)
            ASSERT_TRUE(obj::reward_manager::getInstance().take_reward_equipment(KNOWN_PIECE, nullptr));
    }
    static double gold() { return logic::user::user_data::getInstance().gold(); }
    static double ruby() { return logic::user::user_data::getInstance().ruby(); }
};

TEST_F(dungeon_run, pays_the_gold_and_drops_of_the_cleared_acts_once_and_nothing_of_the_act_it_fell_in) {
    const auto played = run();
    // Gold names its act from one, while drops use an index from zero. Paying for two cleared acts
    // therefore gives 100 + 200 = 300 gold and the drop at index 0, but neither the 300 gold of
    // act 3 nor the drop at index 2.
    for (const int act : {1, 2, 3}) EXPECT_TRUE(played->add_gain_gold(act, 100 * act));
    // No act stands for the wave after the fifth or before the first: a coin counted there is no one's.
    EXPECT_FALSE(played->add_gain_gold(6, 1000));
    EXPECT_FALSE(played->add_gain_gold(0, 1000));
    obj::reward_data stones{obj::reward_enum::TYPE_RUBY, 0, 5, 1};
    ASSERT_TRUE(played->push_reward_during_game(0, stones));
    obj::reward_data lost{obj::reward_enum::TYPE_RUBY, 0, 7, 1};
    ASSERT_TRUE(played->push_reward_during_game(2, lost));
    const double gold_before = gold(), ruby_before = ruby();

    // A refused payment must not use up the run's single payment: the valid call that follows
    // still pays in full.
    EXPECT_FALSE(played->take_reward(-1));
    ASSERT_TRUE(played->take_reward(2));
    EXPECT_EQ(gold() - gold_before, 300);
    EXPECT_EQ(ruby() - ruby_before, 5);
    EXPECT_EQ(played->total_gain_gold(), 300);
    EXPECT_EQ(played->total_gain_reward_vec(2).value_or(game_data::reward_vec{}).size(), 1U);
    EXPECT_FALSE(played->total_gain_reward_vec(-1));

    EXPECT_FALSE(played->take_reward(2));
    EXPECT_EQ(gold() - gold_before, 300);
}

TEST_F(dungeon_run, lists_only_what_the_payment_granted_so_a_piece_that_a_full_bag_refuses_is_not_shown_as_won) {
    // The piece is due, since its act is among the five paid for, so the full bag alone keeps it
    // off the list.
    fill_bag_but(0);
    const auto played = run();
    obj::reward_data piece{obj::reward_enum::TYPE_EQUIPMENT, KNOWN_PIECE, 1, 1};
    ASSERT_TRUE(played->push_reward_during_game(0, piece));
    obj::reward_data stones{obj::reward_enum::TYPE_RUBY, 0, 5, 1};
    ASSERT_TRUE(played->push_reward_during_game(0, stones));
    ASSERT_TRUE(played->take_reward(5));
    const std::vector<obj::reward_data> listed = played->total_gain_reward_vec(5).value_or(game_data::reward_vec{});
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed.front().type(), obj::reward_enum::TYPE_RUBY);
}

TEST_F(dungeon_run, holds_the_act_lists_only_from_a_start_to_a_clear) {
    const auto unstarted = engine::make<game_data>();
    EXPECT_FALSE(unstarted->get_gain_reward(0));
    EXPECT_FALSE(unstarted->add_gain_gold(1, 10));

    const auto played = run();
    for (int act = 0; act < logic::dungeon::dungeon_enum::MAX_ACT; ++act) {
        EXPECT_TRUE(played->get_gain_reward(act)) << act;
        EXPECT_TRUE(played->get_gain_reward_during_game(act)) << act;
        EXPECT_TRUE(played->get_gain_equipment_during_game(act)) << act;
    }
    // Act indexes run from 0 to MAX_ACT - 1, so MAX_ACT itself is one past the end.
    EXPECT_FALSE(played->get_gain_reward(logic::dungeon::dungeon_enum::MAX_ACT));

    ASSERT_TRUE(played->clear());
    EXPECT_EQ(played->appear_count(), 1);
    EXPECT_FALSE(played->get_gain_reward(0));
    EXPECT_FALSE(played->get_gain_reward_during_game(0));
    EXPECT_FALSE(played->get_gain_equipment_during_game(0));
    obj::reward_data stones{obj::reward_enum::TYPE_RUBY, 0, 5, 1};
    EXPECT_FALSE(played->push_reward_during_game(0, stones));
    EXPECT_FALSE(played->add_gain_gold(1, 10));
}

TEST_F(dungeon_run, rolls_no_more_pieces_over_all_five_acts_than_the_bag_has_room_for) {
    fill_bag_but(1);
    int runs_with_a_piece = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        engine::seed_random(seed);
        const auto played = run();
        int pieces = 0;
        // The sum goes over the whole run, because two acts with one piece each would pass a check
        // made act by act.
        for (int act = 0; act < logic::dungeon::dungeon_enum::MAX_ACT; ++act)
            pieces += static_cast<int>(std::ranges::count(*played->get_gain_reward(act),
                                                          obj::reward_enum::TYPE_EQUIPMENT, &obj::reward_data::type));
        ASSERT_LE(pieces, 1) << "seed " << seed;
        runs_with_a_piece += pieces;
    }
    // The rule still lets the one piece through.
    EXPECT_GT(runs_with_a_piece, 0);
}

} // namespace
} // namespace packbound
