/*
 * Exercises cubes from the pick to the pet that wears them: odds, payment, rolled stats, table
 * loading, equipping, sorting and both saved and server forms. The picking tests log in first,
 * call a pick, then read the resulting cube from the bag and empty it so the next pick stands
 * alone. Other tests load a small table or a hand-written document, so that the expected values
 * can be worked out from its rows. Pets refer to cubes by inventory index, which is why removal
 * and loading are checked for keeping those numbers right.
 */
#include <cmath>
#include <vector>

#include "engine/runtime/random.h"
#include "game//logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/cube_fix_grade_info/cube_fix_grade_info_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/network/reply.h"
#include "game/logic/util/lists.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "tests/support/gear_test.h"
#include "tests/support/stat_equality.h"

namespace packbound::testing_gear {

namespace {

using logic::cube::cube_enum;
using cube_rules = gear_test;

// Turns a pick's result code into the grade of the cube it gave. The bag has to be empty
// beforehand, since the cube is read from position 0; emptying it again here lets the function run
// thousands of times in a row. The grade is copied out before the reset drops the cube.
int picked_grade(int in_result) {
    EXPECT_EQ(in_result, enums::BUY_OK);
    const int grade = cube_bag().item_vec().at(0)->data()->grade();
    cube_bag().reset(false);
    return grade;
}

TEST_F(cube_rules, picks_need_a_login_and_meet_their_odds) {
    purse().gold_add(50000, "");
    EXPECT_EQ(cubes().pick_normal(), enums::BUY_FAIL_REASON_OFFLINE);
    // The refusal for being offline comes before any payment.
    EXPECT_EQ(purse().gold(), 50000);

    log_in();
    // The shares add up to 1: of 3000 picks about 60, 540 and 2400 are expected. The better pick
    // below leaves out the normal grade altogether.
    expect_odds(3000,
                {{cube_enum::GRADE_A_51, 0.02}, {cube_enum::GRADE_NORMAL_51, 0.18}, {cube_enum::GRADE_NORMAL, 0.8}},
                [] { return picked_grade(cubes().pick_free(cube_enum::GRADE_NORMAL, false)); });
    expect_odds(2000, {{cube_enum::GRADE_A_51, 0.15}, {cube_enum::GRADE_NORMAL_51, 0.85}},
                [] { return picked_grade(cubes().pick_free(cube_enum::GRADE_NORMAL_51, false)); });
    // With true as the second argument the pick is paid with a card of that grade. One card is
    // given, so the first pick succeeds and the second reports a shortage.
    logic::cube::cube_card::cube_card_info_manager::getInstance().take_card(cube_enum::GRADE_A_51, 1);
    EXPECT_EQ(picked_grade(cubes().pick_free(cube_enum::GRADE_A_51, true)), cube_enum::GRADE_A_51);
    EXPECT_EQ(cubes().pick_free(cube_enum::GRADE_A_51, true), enums::BUY_FAIL_REASON_CARD_SHORTAGE);
}

TEST_F(cube_rules, every_sixth_paid_pick_of_one_run_is_grade_a) {
    log_in();
    // Enough ruby for exactly 63 picks, which leaves the count partway through a group of six: 63
    // is ten times 6 plus 3.
    purse().ruby_add(63 * 100, "");
    for (int pick = 1; pick <= 63; ++pick) {
        const int grade = picked_grade(cubes().pick_normal_51());
        // An implication: the sixth, twelfth and so on must be grade A, while the others may be
        // grade A by luck. Such luck does not shift the schedule, which stays tied to the pick
        // number.
        EXPECT_TRUE(pick % 6 != 0 || grade == cube_enum::GRADE_A_51) << pick;
    }
    EXPECT_EQ(cubes().pick_normal_51(), enums::BUY_FAIL_REASON_RUBY_SHORTAGE);
    EXPECT_EQ(logic::cube::cube_fix_grade_info_manager::getInstance().get_count(cube_enum::GRADE_NORMAL_51), 3);
    restart();
    // The count lasts for one run and is not restored from the save; it can come back from the
    // server, as below.
    EXPECT_TRUE(logic::cube::cube_fix_grade_info_manager::getInstance().is_empty());
    auto& pity = logic::cube::cube_fix_grade_info_manager::getInstance();
    // The normal grade has no such count: loading one is refused, and asking for it gives -1
    // rather than 0.
    EXPECT_FALSE(pity.load_from_server(cube_enum::GRADE_NORMAL, 4));
    EXPECT_TRUE(pity.load_from_server(cube_enum::GRADE_NORMAL_51, 4));
    EXPECT_EQ(pity.get_count(cube_enum::GRADE_NORMAL_51), 4);
    EXPECT_EQ(pity.get_count(cube_enum::GRADE_NORMAL), -1);
    pity.reset();
}

TEST_F(cube_rules, a_pick_refused_at_the_till_leaves_the_chances_for_the_next_one) {
    log_in();
    // Empties the bag after reading the kind, so the next call finds its own cube at position 0.
    const auto cube_of_next_pick = [] {
        EXPECT_EQ(cubes().pick_normal_free(false), enums::BUY_OK);
        const int kind = cube_bag().item_vec().at(0)->cube_index();
        cube_bag().reset(false);
        return kind;
    };
    std::vector<int> untouched, after_refusals;
    engine::seed_random(11);
    for (int pick = 0; pick < 8; ++pick) untouched.push_back(cube_of_next_pick());
    // The same seed as the first pass. If a refused pick consumed even one random number, the
    // kinds drawn after it would drift from the untouched sequence.
    engine::seed_random(11);
    for (int pick = 0; pick < 8; ++pick) {
        EXPECT_EQ(cubes().pick_normal_51(), enums::BUY_FAIL_REASON_RUBY_SHORTAGE);
        after_refusals.push_back(cube_of_next_pick());
    }
    EXPECT_EQ(after_refusals, untouched);
}

TEST_F(cube_rules, optional_abilities_are_rare_and_empty_stats_get_a_second_chance) {
    // One stat is rolled from two candidates, one spanning 0 to 0 and one fixed at 10. The
    // expected list is {2, 10} each time, so the empty candidate must not remain on a finished
    // cube.
    logic::cube::data::local_data::getInstance().load_document(
        parse(R"([{"i": 0, "s_mi": 1, "s_ma": 1, "op_mi": 0, "op_ma": 2,
        "s1_i": 0, "s1_mi": 0, "s1_ma": 0, "s2_i": 2, "s2_mi": 10, "s2_ma": 10,
        "op1_i": 20, "op1_r_mi": 1, "op1_r_ma": 3, "op1_p_mi": 1, "op1_p_ma": 1,
        "op2_i": 62, "op2_r_mi": 0.3, "op2_r_ma": 1, "op2_p_mi": 1, "op2_p_ma": 1}])"));
    // Some option appears on 15 of 100 cubes, split evenly between one and two: about 2550, 225
    // and 225 of 3000.
    expect_odds(3000, {{0, 0.85}, {1, 0.075}, {2, 0.075}}, [] {
        const auto made = cube_bag().make_info(0);
        EXPECT_EQ(lists::or_empty(made->stat_vec()), (std::vector<obj::stat_data>{{2, 10}}));
        // Option 20, with a range of 1 to 3, must roll whole numbers; option 62, with a range of
        // 0.3 to 1, must keep a fraction.
        for (const auto& option : lists::or_empty(made->ability_vec()))
            EXPECT_EQ(option.ratio() == std::floor(option.ratio()), option.index() == 20);
        // A cube that rolled no option has no option list at all, as a row without candidates gives.
        EXPECT_EQ(made->ability_vec() == nullptr, made->ability_size() == 0);
        return made->ability_size();
    });
    EXPECT_FALSE(cubes().ability_make(nullptr));
}

TEST_F(cube_rules, the_table_drops_empty_slots_and_finds_the_first_row_of_an_index) {
    auto& table = logic::cube::data::local_data::getInstance();
    table.load_document(parse(R"([
        {"i": 4, "g": 1, "s1_i": 0, "s1_mi": 80, "s1_ma": 30, "s2_i": -1, "s2_mi": -1, "s2_ma": -1,
         "s3_i": 5, "s3_mi": 0.01, "s3_ma": 0.03,
         "op1_i": 20, "op1_r_mi": 1, "op1_r_ma": 3, "op1_p_mi": 1, "op1_p_ma": 1,
         "op1_t_mi": -1, "op1_t_ma": -1, "op1_d_mi": -1, "op1_d_ma": -1,
         "op2_i": 21, "op2_r_mi": 1, "op2_r_ma": 3, "op2_p_mi": -1, "op2_p_ma": -1},
        {"i": 4, "g": 2},
        {"i": 9, "g": -1}])"));

    // Two rows share index 4 and the first one wins, which its grade shows.
    const auto* first = table.get_data_using_index(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->grade(), cube_enum::GRADE_NORMAL_51);
    using range = logic::equipment::data::equipment_stat_minmax_data;
    // A minimum above its maximum is lowered to it, so 80 to 30 becomes 30 to 30. The slot with
    // index -1 is dropped, and the third slot moves up.
    EXPECT_EQ(first->stat_vec(), (std::vector<range>{{0, 30, 30}, {5, 0.01, 0.03}}));
    // The second option has a valid index and ratio but -1 for its op2_p bounds, and that alone
    // removes it. A -1 cooltime is kept as a value.
    ASSERT_EQ(first->ability_vec().size(), 1u);
    EXPECT_EQ(first->ability_vec()[0].index(), 20);
    EXPECT_EQ(first->ability_vec()[0].cooltime_min(), -1);
    EXPECT_EQ(table.get_data_using_index(9), nullptr);
    // A grade without rows gives an empty list, whereas index 9, whose row has grade -1, gives no
    // row at all.
    EXPECT_TRUE(table.get_data_vec_using_grade(cube_enum::GRADE_NORMAL)->empty());
    // The rows are few and found by walking them; no index is kept beside them.
    EXPECT_TRUE(table.dic().empty());
}

TEST_F(cube_rules, a_cube_fits_only_its_own_pet_and_leaves_it_when_sold) {
    constexpr int PET = obj::pet_enum::INDEX_UNDERTAKER;
    EXPECT_FALSE(cubes().unequip_all(0));
    obj::pet_manager::getInstance().take(PET);
    // Having the pet is enough; it need not be wearing a cube.
    EXPECT_TRUE(cubes().unequip_all(0));
    const auto rows = cubes().get_cube_pet_data(PET);
    ASSERT_EQ(rows->index_cube_grade_normal, 63);
    EXPECT_EQ(rows->index_cube_grade_a_51, 65);
    EXPECT_EQ(cubes().get_cube_pet_data(24), nullptr);
    // Returns the new cube's inventory index, the number by which equipping, selling and removing
    // address it.
    const auto add = [](int in_row) { return cube_bag().add_item_using_data_index(in_row, -1, 0, true, false); };
    EXPECT_EQ(cubes().is_enable_equip(PET, 50, add(rows->index_cube_grade_a_51), true),
              equipment_enum::EQUIP_RESULT_FAIL_NOT_ENOUGH_LEVEL);
    EXPECT_EQ(cubes().is_enable_equip(PET, 50, add(0), true), equipment_enum::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE);
    EXPECT_FALSE(cubes().set_equip(PET, -1, true, true));

    const int own = add(rows->index_cube_grade_normal);
    ASSERT_TRUE(cubes().set_equip(PET, own, true, true));
    // The cube is sold while worn, so the sale must also take it off the pet.
    EXPECT_EQ(cubes().sell(own, true, true, true, true, true), 3000);
    // Taken out of the bag by any other way, a worn cube still leaves its pet before its index is given again.
    const int worn = add(rows->index_cube_grade_normal);
    ASSERT_TRUE(cubes().set_equip(PET, worn, true, false));
    EXPECT_TRUE(cube_bag().remove_item(worn, true));
    EXPECT_EQ(obj::pet_info_manager::getInstance().get_item(PET)->cube_index(), -1);
    restart();
    EXPECT_EQ(obj::pet_info_manager::getInstance().get_item(PET)->cube_index(), -1);
    // Four cubes were added; one was sold and one removed. The two that were refused by
    // is_enable_equip remain.
    EXPECT_EQ(cube_bag().total_size(), 2);
}

TEST_F(cube_rules, the_saved_form_keeps_every_value) {
    const engine::json saved = parse(
        R"({"0": {"in_i": 4, "e_i": 2, "l": 1, "i_l": false, "s": {"0": {"i": 0, "v": 88}, "1": {"i": 3, "v": 0.034}},
        "a": {"0": {"i": 62, "p": 1, "r": 0.61, "c": -1, "d": -1}}}, "1": {"in_i": 0, "e_i": 0, "l": 1, "i_l": true, "s": {}, "a": null}})");
    cube_bag().load_info(saved);
    EXPECT_EQ(cube_bag().save_info(), saved);
    // Indexes come back as they were saved, two cubes under one included: a pet wears its cube by that number.
    const engine::json shared_index = parse(R"({"0": {"in_i": 3, "e_i": 2, "l": 1, "i_l": false, "s": {}, "a": null},
        "1": {"in_i": 3, "e_i": 0, "l": 1, "i_l": false, "s": {}, "a": null}})");
    cube_bag().load_info(shared_index);
    EXPECT_EQ(cube_bag().save_info(), shared_index);
    // With two cubes under index 3, the lookup gives the first in the list, of kind 2.
    EXPECT_EQ(cube_bag().get_item_using_inventory_index(3)->cube_index(), 2);
    // Loading null empties the bag, and an empty bag is saved as null rather than as an empty
    // object.
    cube_bag().load_info(nullptr);
    EXPECT_TRUE(cube_bag().save_info().is_null());
}

TEST_F(cube_rules, the_bag_order_puts_locks_grades_levels_and_kinds_first) {
    const auto& table = logic::cube::data::local_data::getInstance();
    const std::vector<const logic::cube::data::cube_data*> normal =
        table.get_data_vec_using_grade(cube_enum::GRADE_NORMAL).value();
    // The table's order is not relied on: the lower and higher index of two normal kinds are
    // worked out here.
    const int low_kind = std::min(normal.at(0)->index(), normal.at(1)->index());
    const int high_kind = std::max(normal.at(0)->index(), normal.at(1)->index());
    const int grade_a = table.get_data_vec_using_grade(cube_enum::GRADE_A_51).value().at(0)->index();
    const auto cube = [](int in_index, int in_lv, bool in_lock) {
        const auto made = engine::make<logic::cube::info::cube_info>(-1, -1);
        made->load(parse(R"({"in_i": 0, "e_i": )" + std::to_string(in_index) + R"(, "l": )" + std::to_string(in_lv) +
                         R"(, "i_l": )" + (in_lock ? "true" : "false") + "}"));
        return made;
    };
    struct order_case {
        engine::ref<logic::cube::info::cube_info> left, right;
        int order;
    };
    // -1 puts the left cube first and 1 the right one. A lock outranks grade, grade outranks
    // level, and level outranks kind, where the higher index leads. Kind 9999 ties even though it
    // is locked, so the kind is examined before the lock.
    for (const order_case& check : {order_case{cube(low_kind, 1, true), cube(grade_a, 5, false), -1},
                                    {cube(low_kind, 5, false), cube(grade_a, 1, false), 1},
                                    {cube(grade_a, 2, false), cube(grade_a, 1, false), -1},
                                    {cube(low_kind, 1, false), cube(high_kind, 1, false), 1},
                                    {cube(low_kind, 1, false), cube(low_kind, 1, false), 0},
                                    {cube(9999, 1, true), cube(low_kind, 1, false), 0}})
        EXPECT_EQ(logic::cube::cube_manager::sort_inventory(check.left.get(), check.right.get()), check.order);
}

TEST_F(cube_rules, a_servers_list_replaces_the_cubes_and_drops_unknown_kinds) {
    // Present so that a total of 1 below proves replacement: this cube must go and the server's
    // first cube must stay.
    cube_bag().add_item_using_data_index(0, -1, 0, false, false);
    // Status, then index, kind, level, four stat pairs and lock for each cube; kind 999 has no row.
    EXPECT_TRUE(cube_bag().load_info_from_server(
        logic::network::reply("1|3|2|4|0|88|-1|-1|5|0.03|-1|5|1|0|999|1|0|10|-1|-1|-1|-1|-1|-1|0")));
    ASSERT_EQ(cube_bag().total_size(), 1);
    const logic::cube::info::cube_info* cube = cube_bag().item_vec().front();
    EXPECT_EQ(cube->inventory_index(), 3);
    EXPECT_EQ(cube->cube_index(), 2);
    EXPECT_EQ(cube->lv(), 4);
    EXPECT_TRUE(cube->is_lock());
    // Of the four pairs, the two with index -1 are skipped, including the one whose value is 5.
    EXPECT_EQ(lists::or_empty(cube->stat_vec()), (std::vector<obj::stat_data>{{0, 88}, {5, 0.03}}));
    EXPECT_FALSE(cube_bag().load_info_from_server(logic::network::reply()));
}

} // namespace

} // namespace packbound::testing_gear
