/*
 * Tries the forge from its price and chance to its effects on bag, purse, points and charms, then
 * the disassembly of pieces into ingredients and the loading of both records. A test makes pieces
 * in the bag, hands them to reinforcement_manager or blacksmith_manager and reads the outcome from
 * the shared managers. Random outcomes are counted by expect_odds over many runs and compared with
 * a table of chances. Those runs reset the holdings they depend on, because points and ingredients
 * would otherwise carry over from one run to the next.
 */
#include "game/conf.h"
#include "game/logic/blacksmith/blacksmith_manager.h"
#include "game/logic/blacksmith/reinforcement/data/local_data.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/logic/util/text_format.h"
#include "game/obj/item/logic/item_manager.h"
#include "tests/support/gear_test.h"

namespace packbound::testing_gear {

namespace {

using namespace logic::blacksmith;
using item_enum = obj::item_enum;

// These are rows of the equipment data, a sample piece for a grade. The names ending in 61 have
// the level 61 form of a grade, which the forge treats like the plain letter.
constexpr int ROW_D = 0;
constexpr int ROW_C = 20;
constexpr int ROW_C_61 = 221;
constexpr int ROW_B = 40;
constexpr int ROW_B_61 = 279;
constexpr int ROW_A = 45;

auto& forge() { return reinforcement::reinforcement_manager::getInstance(); }
auto& points() { return reinforcement::reinforcement_info_manager::getInstance(); }

class blacksmith : public gear_test {
protected:
    blacksmith() {
        log_in();
        conf::use_server(false); // spares the server the spending reports
        // The purse is not refilled between runs, so it has to last for whole series: 2000
        // attempts at 250000 take 5e8 of this 1e10.
        purse().gold_add(1e10, "");
    }

    // Puts a new piece in the bag on every call, so calling it changes the bag's size and the
    // state that tests compare.
    static equipment_info* piece(int in_row, int in_lv = 1) {
        equipment_info* added = piece_at(bag().add_item_using_data_index(in_row, -1, 0, false, false));
        if (in_lv > 1) added->lv(in_lv);
        return added;
    }
};

TEST_F(blacksmith, the_chance_follows_grades_levels_item_and_tier) {
    EXPECT_DOUBLE_EQ(forge().get_prob(piece(ROW_C), piece(ROW_D), false), 0.6);
    EXPECT_DOUBLE_EQ(forge().get_prob(piece(ROW_B_61, 4), piece(ROW_C_61, 2), false), 0.1);
    EXPECT_DOUBLE_EQ(forge().get_prob(piece(ROW_A, 4), piece(equipment_enum::INDEX_WEAPON_BLOOD, 4), true), 0.651);
    // The material is of a higher level than the piece, and the item that raises the chance does
    // not lift the 0.
    EXPECT_EQ(forge().get_prob(piece(ROW_C, 2), piece(ROW_C, 3), true), 0);

    points().point(9999);
    // At 9999 points the full price holds, and the single point added next reaches 10000, where a
    // tenth is taken off: 20000 becomes 18000.
    EXPECT_EQ(forge().get_cost(piece(ROW_C)), 20000);
    points().add_point(1);
    EXPECT_EQ(forge().get_cost(piece(ROW_C)), 18000);
    points().point(50000);
    // The 0.801 is made of the 0.6 from above, the 0.151 that the item adds (0.1 becomes 0.251 in
    // the seeded test below) and 0.05 from the points.
    EXPECT_DOUBLE_EQ(forge().get_prob(piece(ROW_C), piece(ROW_D), true), 0.801);
}

TEST_F(blacksmith, the_reinforcement_rows_are_found_by_a_grade_or_its_letter) {
    auto& table = reinforcement::data::local_data::getInstance();
    // The grades of level 61 count as their letter; a grade without a letter and level 1 have no row.
    const auto* const b_61 = table.get_data_using_grade_lv(equipment_enum::GRADE_B_61, 3);
    ASSERT_NE(b_61, nullptr);
    EXPECT_EQ(b_61->grade(), 2u);
    EXPECT_EQ(b_61->gold(), 100000);
    const auto* const c_61 = table.get_data_using_grade_lv(equipment_enum::GRADE_C_61, 2);
    ASSERT_NE(c_61, nullptr);
    EXPECT_EQ(c_61->grade(), 1u);
    // The level of a row is the one aimed at, not the one the piece has, which is why level 1 has
    // no row.
    EXPECT_EQ(c_61->level(), 2u);
    EXPECT_EQ(table.get_data_using_grade_lv(equipment_enum::GRADE_D, 1), nullptr);
    EXPECT_EQ(table.get_data_using_grade_lv(7, 2), nullptr);
    EXPECT_EQ(table.get_data_using_grade_lv(equipment_enum::GRADE_A, 6), nullptr);

    // Read again, the table holds its rows once.
    table.load_data();
    table.load_data();
    // Sixteen rows are the four letters with levels 2 to 5 each.
    EXPECT_EQ(table.data().size(), 16u);
}

TEST_F(blacksmith, a_refused_attempt_costs_nothing) {
    equipment_info* sold = piece(ROW_D);
    bag().remove_item(sold->inventory_index(), false);
    equipment_info* heir = piece(ROW_D);
    struct attempt {
        equipment_info* target;
        equipment_info* material;
        bool use_prob_add = false;
        bool use_safe = false;
    };
    // In order: a piece used on itself, a material no longer in the bag, a material two grades
    // below, one of a higher grade, one of a higher level, a piece already at level 5, and a
    // material row that this piece does not take.
    const attempt attempts[] = {{heir, heir},
                                {piece(ROW_D), sold},
                                {piece(ROW_B), piece(ROW_D)},
                                {piece(ROW_D), piece(ROW_C)},
                                {piece(ROW_C, 2), piece(ROW_C, 3)},
                                {piece(ROW_C, 5), piece(ROW_C)},
                                {piece(ROW_A), piece(equipment_enum::INDEX_ARMOR_EXP)}};
    // The state is taken after all the pieces are made, since making them fills the bag.
    const engine::json before = whole_state();
    for (const attempt& tried : attempts) {
        EXPECT_FALSE(forge().reinforcement(tried.target, tried.material, tried.use_prob_add, tried.use_safe));
    }
    EXPECT_EQ(whole_state(), before);
}

TEST_F(blacksmith, points_follow_the_letter_the_outcome_and_the_level_aimed_at) {
    // Points are given for the levels 2 to 5 that can be aimed at; 1, 6, 7 and an unknown grade
    // give 0. A failure may earn points too, such as 10 for a B aimed at level 5, but none for a D
    // aimed at level 2.
    for (const auto& [grade, lv, is_succ, expected] : {std::tuple{equipment_enum::GRADE_D, 2, true, 1},
                                                       {equipment_enum::GRADE_D, 2, false, 0},
                                                       {equipment_enum::GRADE_C_61, 4, true, 6},
                                                       {equipment_enum::GRADE_B_61, 5, false, 10},
                                                       {equipment_enum::GRADE_A, 5, true, 38},
                                                       {equipment_enum::GRADE_A_61, 6, true, 0},
                                                       {equipment_enum::GRADE_B, 6, false, 0},
                                                       {equipment_enum::GRADE_A, 1, true, 0},
                                                       {equipment_enum::GRADE_A, 7, true, 0},
                                                       {-1, 3, true, 0}}) {
        EXPECT_EQ(forge().get_add_point(grade, lv, is_succ), expected) << grade << " " << lv << " " << is_succ;
    }
}

TEST_F(blacksmith, a_failure_drops_to_level_one_unless_a_charm_is_spent) {
    auto& items = obj::item_manager::getInstance();
    // One charm for each of the 1000 safe runs. The count of 0 afterwards shows that a success
    // spends its charm as well, and that the runs without protection spend none.
    items.take_item(item_enum::TYPE_REINFORCEMENT_SAFE, 1000, false);
    for (const bool is_safe : {false, true}) {
        expect_odds(1000, {{4, 0.3}, {is_safe ? 3 : 1, 0.7}}, [is_safe] {
            bag().reset(false);
            // A run earns 13 or 7 points, about 8.8 on average, so 2000 runs without this would
            // pass 10000 and lower the price checked below. The points could not be compared with
            // 13 or 7 either.
            points().reset();
            const double gold = purse().gold();
            equipment_info* target = piece(ROW_B, 3);
            EXPECT_TRUE(forge().reinforcement(target, piece(ROW_B_61, 2), false, is_safe));
            EXPECT_EQ(gold - purse().gold(), 250000);
            EXPECT_EQ(points().point(), target->lv() == 4 ? 13 : 7);
            // The material is used up whether the attempt succeeds or fails, and the target stays
            // in the bag.
            EXPECT_EQ(bag().total_size(), 1u);
            return target->lv();
        });
    }
    EXPECT_EQ(items.get_count(item_enum::TYPE_REINFORCEMENT_SAFE), 0);

    items.take_item(item_enum::TYPE_REINFORCEMENT_SAFE, 1, false);
    // A piece at level 1 has no level to lose, so the charm is left unspent even though it was
    // asked for.
    EXPECT_TRUE(forge().reinforcement(piece(ROW_D), piece(ROW_D), false, true));
    EXPECT_EQ(items.get_count(item_enum::TYPE_REINFORCEMENT_SAFE), 1);
}

TEST_F(blacksmith, seeded_attempts_succeed_as_often_as_the_chance_of_grade_level_and_whetstone) {
    obj::item_manager::getInstance().take_item(obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD, 10000, false);
    struct attempt {
        int main_row, main_lv, sub_row, sub_lv;
        bool use_prob_add;
        double prob;
    };
    for (const attempt& tried : {attempt{ROW_D, 2, ROW_D, 1, false, 0.5},
                                 {ROW_C, 3, ROW_C_61, 3, false, 0.6},
                                 {ROW_B, 4, ROW_C, 2, false, 0.1},
                                 {ROW_B, 4, ROW_C, 2, true, 0.251},
                                 {ROW_A, 2, ROW_A, 2, true, 0.901},
                                 {ROW_A, 4, ROW_B_61, 1, false, 0.03}}) {
        SCOPED_TRACE(tried.prob);
        expect_odds(800, {{1, tried.prob}, {0, 1 - tried.prob}}, [&] {
            bag().reset(false);
            points().reset();
            equipment_info* target = piece(tried.main_row, tried.main_lv);
            EXPECT_TRUE(forge().reinforcement(target, piece(tried.sub_row, tried.sub_lv), tried.use_prob_add, false));
            // A failure can lower the level, so the result is compared with the starting level and
            // not with the exact level reached.
            return target->lv() > tried.main_lv ? 1 : 0;
        });
    }
}

TEST_F(blacksmith, disassembly_follows_the_ladder_of_the_grade_or_the_hammer) {
    // A yield is written as its ingredient type and then its count.
    const std::pair<int, odds> ladders[] = {
        {ROW_C_61, {{1, 0.25}, {2, 0.5}, {3, 0.15}, {11, 0.1}}},
        {ROW_A, {{21, 0.7}, {22, 0.3}}},
        {equipment_enum::INDEX_CROONG_HAMMER_GRADE_B,
         {{11, 0.25}, {12, 0.3}, {13, 0.25}, {21, 0.1}, {22, 0.07}, {23, 0.03}}},
    };
    auto& held = logic::ingredient::ingredient_info_manager::getInstance();
    for (const auto& ladder : ladders) {
        // Each ladder is read through the formula below: 12 is two of type 1, and 3 is three of
        // type 0. This works because the counts stay below 10.
        expect_odds(1000, ladder.second, [&] {
            held.reset();
            const int index = piece(ladder.first)->inventory_index();
            // The -1 and the repeated index must add nothing: a piece taken apart twice would give
            // more than its ladder allows.
            blacksmith_manager::getInstance().disassemble({index, -1, index});
            EXPECT_EQ(held.item_vec().size(), 1u);
            return held.item_vec().at(0).type * 10 + held.item_vec().at(0).count;
        });
    }
    restart();
    EXPECT_TRUE(bag().get_item_vec(equipment_enum::TYPE_ALL).empty());
    EXPECT_EQ(logic::ingredient::ingredient_info_manager::getInstance().item_vec().size(), 1u);
}

// Every member of the record becomes a holding, whatever its name; a type met twice is written back twice.
TEST_F(blacksmith, the_ingredient_record_loads_every_holding_it_holds) {
    auto& held = logic::ingredient::ingredient_info_manager::getInstance();
    ASSERT_TRUE(held.load_info(parse(R"({"4": {"t": 1, "c": 4}, "0": {"t": 1, "c": 2}})")));
    EXPECT_EQ(held.item_vec().size(), 2u);
    // Use and count look at the first holding of a type alone. The two together have 4 + 2 = 6,
    // but neither has 5, so the request is refused.
    EXPECT_FALSE(held.use_item(1, 5));
    EXPECT_EQ(held.get_count(1), held.item_vec().front().count);
    const engine::json saved = held.save_info();
    EXPECT_EQ(saved.size(), 2u);
    ASSERT_TRUE(held.load_info(parse("{}")));
    EXPECT_EQ(held.get_count(0), 0);
    // The server's list likewise makes one holding of each pair, a repeated type included, none below 0.
    held.load_info_from_server(logic::network::reply("x|2|3|2|5|0|-4"));
    // The first field is passed over and the rest is read in pairs of type and count: 2 with 3, 2
    // with 5, and 0 with -4, which is raised to 0.
    ASSERT_EQ(held.item_vec().size(), 3u);
    EXPECT_EQ(held.get_count(2), 3);
    EXPECT_EQ(held.item_vec()[1].count, 5);
    EXPECT_EQ(held.get_count(0), 0);
}

// The point record takes the saved total as it stands, quietly: no event, and the previous total untouched.
TEST_F(blacksmith, the_point_record_loads_the_saved_total_as_it_stands) {
    points().point(40);
    points().point(70);
    int refreshed = 0;
    // Listening starts after the two totals are set, so their own events are not counted.
    points().add_event_listener(reinforcement::reinforcement_info_manager::EVENT_REFRESH_POINT, &points(),
                                [&] { ++refreshed; });
    for (const int saved : {1234, -5}) {
        ASSERT_TRUE(points().load(parse(fill_text(R"({"p": {0}})", saved))));
        EXPECT_EQ(points().point(), saved);
    }
    EXPECT_EQ(points().prev_point(), 40);
    EXPECT_EQ(refreshed, 0);
    EXPECT_FALSE(points().load(engine::json()));
    // The manager outlives the test, and the listener writes to a local counter, so it has to be
    // removed before that counter is gone.
    points().remove_event_listeners(&points());
}

} // namespace

} // namespace packbound::testing_gear
