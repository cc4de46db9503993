/*
 * Covers a piece of equipment from its table row to its sale: reading rows, rolling stats, loading
 * records, storing, wearing, sorting, shopping and selling. Pieces are made from rows of the
 * shared equipment table and known afterwards by their bag index, which is freed and given out
 * again when a piece leaves. Several cases lean on that reuse to show that no slot, loadout or
 * sale still points at the old piece. The shop cases compare the purse before and after, and the
 * last group runs the sale popups on the broader game fixture.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "engine/runtime/random.h"
#include "game/contents/shop/shop_row.h"

#include "game/logic/equipment/appear_set_data/local_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_shop_info/equipment_shop_info_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/reply.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/user_currency.h"
#include "game/logic/util/util_lang.h"
#include "game/logic/warehouse/warehouse_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/gear_test.h"
#include "tests/support/stat_equality.h"

namespace packbound::testing_gear {

namespace {

namespace equipment = logic::equipment;
using testing::ElementsAre;

// These are rows of the full equipment table. A case that calls use_row() has only row 0 left and
// cannot use them.
constexpr int PLAIN_WEAPON = 1;
constexpr int PLAIN_SHIELD = 50;
constexpr int PLAIN_RING = 102;
constexpr int OTHER_RING = 103;
constexpr int UNIQUE_WEAPON = equipment_enum::INDEX_WEAPON_LENE;
constexpr int MELEE_PET = obj::pet_enum::INDEX_ROEN;
constexpr int RANGED_PET = obj::pet_enum::INDEX_PRING;
// The exp at which levels 10 and 51 begin; one point less is still the level before.
constexpr double LEVEL_10_EXP = 4020;
constexpr double LEVEL_51_EXP = 667400;

auto& mover() { return logic::warehouse::warehouse_manager::getInstance(); }

// Fixture for the equipment rules: it can cut the table down to a single row of chosen columns,
// and it gives pets exp and gear in one call each.
class equipment_rules : public gear_test {
protected:
    // Makes row 0, a weapon, the only row of the table.
    static void use_row(const std::string& in_columns) {
        // The columns are raw JSON put inside the row's braces, so a caller writes key and value
        // pairs without a trailing comma. Base row 0 makes the piece a weapon.
        equipment::data::local_data::getInstance().load_document(parse(R"([{"i": 0, "ba_i": 0, )" + in_columns + "}]"));
    }

    static void take_pet(int in_index, double in_exp) {
        obj::pet_manager::getInstance().take(in_index);
        pets().add_exp(in_index, in_exp, true);
    }

    static bool wear(int in_slot, int in_pet, int in_index) {
        return gear().set_equip(in_slot, UNIT_TYPE_PET, in_pet, in_index, true, true);
    }
};

TEST_F(equipment_rules, a_row_keeps_only_its_sound_ranges_and_options) {
    use_row(
        R"("s_i": 0, "s_mi": 9, "s_ma": 4, "as1_i": 0, "as1_mi": 1, "as1_ma": 2, "as2_i": 2, "as2_mi": -1, "as2_ma": 5,
        "as3_i": 1, "as3_mi": 3, "as3_ma": 8, "op1_i": 5, "op1_r": 0, "op1_p": 1, "op2_i": 6, "op2_r": 1, "op2_p": 1, "op2_t": -1, "op2_d": -1)");
    const auto& row = equipment::data::local_data::getInstance().data().at(0);
    using range = equipment::data::equipment_stat_minmax_data;
    // A minimum above the maximum is pulled down to it: 9 to 4 becomes 4 to 4.
    EXPECT_EQ(row.stat(), (range{0, 4, 4}));
    // Of three extra stats one is left: the first repeats the main stat's index 0, and the second
    // has a minimum below zero.
    EXPECT_THAT(row.add_stat_vec(), ElementsAre(range{1, 3, 8}));
    // The first option has a ratio of 0 and is left out; the second keeps its -1 values as they
    // are.
    EXPECT_THAT(row.ability_vec(), ElementsAre(equipment_info::ability_stat_data{6, 1, 1, -1, -1}));
    use_row(R"("g": -1)");
    // A row of grade -1 can be read but not owned: adding a piece of it gives no bag index.
    EXPECT_EQ(add_piece(0), -1);
}

TEST_F(equipment_rules, lookups_walk_the_rows_and_the_first_match_wins) {
    auto& table = equipment::data::local_data::getInstance();
    table.load_document(
        parse(R"([{"i": 3, "ba_i": 0, "g": 0}, {"i": 3, "ba_i": 1, "g": 1}, {"i": 4, "ba_i": 1, "g": 2}])"));
    ASSERT_NE(table.get_data_using_index(3), nullptr);
    // Two rows share index 3, and the grade shows that the earlier one is returned.
    EXPECT_EQ(table.get_data_using_index(3)->grade(), 0);
    EXPECT_EQ(table.get_data_using_base_index(1)->index(), 3);
    EXPECT_EQ(table.get_data_using_index(-1), nullptr);
    // An unknown base index gives an empty list, a negative one no list at all, so a caller must
    // tell the two apart before reading a size.
    EXPECT_TRUE(table.get_data_vec_using_base_index(7)->empty());
    EXPECT_FALSE(table.get_data_vec_using_base_index(-1));
    // Neither table keeps an index beside its rows.
    EXPECT_TRUE(table.dic().empty());
    EXPECT_TRUE(equipment::base_data::local_data::getInstance().dic().empty());
}

TEST_F(equipment_rules, the_sell_price_follows_the_price) {
    // A gold price sells for a hundredth, brought to whole gold: 53.5 becomes 54 and 0.4 becomes
    // 1. With "c_t" 1 the price counts tenfold, 30 to 300, but 2500 stops at 20000 where ten times
    // would be 25000.
    for (const auto& [columns, gold] : {std::pair{R"("c": 5350)", 54},
                                        {R"("c": 40)", 1},
                                        {R"("c_t": 1, "c": 30)", 300},
                                        {R"("c_t": 1, "c": 2500)", 20000}}) {
        use_row(columns);
        const double before = purse().gold();
        EXPECT_EQ(gear().sell(add_piece(0), true, true, true, true, true), gold);
        EXPECT_EQ(purse().gold() - before, gold);
    }
}

TEST_F(equipment_rules, rolls_give_the_ends_of_a_range_half_the_weight) {
    use_row(
        R"("s_i": 0, "s_mi": 1, "s_ma": 4, "as_mn": 0, "as_mx": 9, "as1_i": 4, "as1_mi": 0.02, "as1_ma": 0.05, "as2_i": 1, "as2_mi": 3, "as2_ma": 3)");
    // A draw r between 0 and 1 becomes r * 3 + 1, rounded. Below 1/6 that is 1 and from 1/6 to 1/2
    // it is 2, so each end of the range gets half the share of an inner value.
    expect_odds(3000, {{1, 1 / 6.0}, {2, 1 / 3.0}, {3, 1 / 3.0}, {4, 1 / 6.0}},
                [] { return static_cast<int>(bag().make_info(0)->get_stat(0)->value()); });
    // The row allows up to 9 extra stats but lists two, and the limit is lowered to two before the
    // roll. Rolling 0 to 2 gives 1/4, 1/2 and 1/4, plus the main stat; rolling 0 to 9 and cutting
    // afterwards would make 3 by far the most common.
    expect_odds(3000, {{1, 0.25}, {2, 0.5}, {3, 0.25}}, [] { return bag().make_info(0)->stat_size(); });
}

// Each extra stat is drawn and then rolled before the next one is drawn, so one seed gives one piece.
TEST_F(equipment_rules, an_extra_stat_is_rolled_before_the_next_is_drawn) {
    use_row(
        R"("s_i": 0, "s_mi": 1, "s_ma": 6, "as_mn": 2, "as_mx": 2, "as1_i": 1, "as1_mi": 10, "as1_ma": 20, "as2_i": 2, "as2_mi": 100, "as2_ma": 300)");
    // Repeats the game's roll so that the expected value can be worked out from the raw draw.
    const auto roll = [](double in_r, double in_min, double in_max) {
        return std::floor(in_r * (in_max - in_min) + in_min + 0.5);
    };
    for (const std::uint64_t seed : {3u, 11u, 40u}) {
        SCOPED_TRACE(seed);
        engine::seed_random(seed);
        // Five draws are noted for one piece: the main stat, then a pick and a roll for each of
        // the two extras. The seed is then set again, so make_info() consumes the same five.
        std::array<double, 5> r{};
        for (double& each : r) each = engine::random();
        engine::seed_random(seed);
        const auto piece = bag().make_info(0);

        // The main stat, then a first pick of two candidates and its roll, then the last one and its roll.
        const bool defence_first = std::floor(r[1] * 2) == 0;
        const double defence = roll(defence_first ? r[2] : r[4], 10, 20);
        const double hp = roll(defence_first ? r[4] : r[2], 100, 300);
        ASSERT_EQ(piece->stat_size(), 3);
        EXPECT_EQ(piece->get_stat(0)->value(), roll(r[0], 1, 6));
        EXPECT_EQ(piece->get_stat_using_index(1)->value(), defence);
        EXPECT_EQ(piece->get_stat_using_index(2)->value(), hp);
    }
}

TEST_F(equipment_rules, a_saved_piece_comes_back_sorted_repaired_and_reinforced) {
    const auto piece = engine::make<equipment_info>(-1, -1);
    piece->load(parse(
        R"({"in_i": 3, "e_i": 1, "l": 5, "p_t": 1, "c": 9, "s_c": 25000, "i_l": 1, "s": {"0": {"i": 4, "v": 3}, "1": null, "2": {"i": 0, "v": 100}}})"));
    // The stats come back ordered by stat index and renumbered from 0, with the null entry gone.
    // The value 3 for stat 4 is brought down to 0.25, and the numeric lock is written as a
    // boolean. The sell price stays 25000, for loading does not cap it.
    EXPECT_EQ(
        piece->save(),
        parse(
            R"({"in_i": 3, "e_i": 1, "l": 5, "p_t": 1, "c": 9, "s_c": 25000, "i_l": true, "s": {"0": {"i": 0, "v": 100}, "1": {"i": 4, "v": 0.25}}})"));
    // At level 5 the attack of 100 counts as 140 and the 0.25 as 0.32, so reinforcement does not
    // raise the two stats by the same share.
    EXPECT_DOUBLE_EQ(piece->stat_include_reinforcement_vec()->at(0).value(), 140);
    EXPECT_DOUBLE_EQ(piece->stat_include_reinforcement_vec()->at(1).value(), 0.32);
    // A lock may be saved as something other than a boolean. Numbers and strings follow the usual
    // truth rules, but an object or a list counts as unlocked.
    for (const auto& [lock, is_locked] : {std::pair{"true", true},
                                          {"2", true},
                                          {"\"x\"", true},
                                          {"false", false},
                                          {"0", false},
                                          {"\"\"", false},
                                          {"{}", false},
                                          {"[1]", false}}) {
        const auto read = engine::make<equipment_info>(-1, -1);
        read->load(parse(std::string(R"({"e_i": 1, "i_l": )") + lock + "}"));
        EXPECT_EQ(read->is_lock(), is_locked) << lock;
    }

    // The bag stores a copy, not the piece handed in. The copy starts unlocked and has its sell
    // price capped at 20000, while level and stats carry over.
    const equipment_info* copy = piece_at(bag().add_item(piece, -1, 0, false, true));
    EXPECT_FALSE(copy->is_lock());
    EXPECT_EQ(copy->save()["s_c"].as_int(), 20000);
    EXPECT_EQ(copy->stat_include_reinforcement_vec(), piece->stat_include_reinforcement_vec());

    const auto bare = engine::make<equipment_info>(-1, -1);
    bare->load(parse(R"({"in_i": 4, "e_i": 1, "l": 0, "s": null})"));
    EXPECT_EQ(bare->lv(), 0); // a level comes back as it was saved
    EXPECT_EQ(bare->stat_size(), 0);
    EXPECT_EQ(bare->get_stat(0), nullptr);
    // A piece whose stats are null has no list at all, so stat_vec() is a null pointer and the
    // reinforced stats are an empty optional, not an empty list.
    EXPECT_EQ(bare->stat_vec(), nullptr);
    EXPECT_FALSE(bare->stat_include_reinforcement_vec().has_value());
    const equipment_info* bare_copy = piece_at(bag().add_item(bare, -1, 0, false, true));
    ASSERT_NE(bare_copy, nullptr);
    EXPECT_EQ(bare_copy->save()["s"], parse("{}")); // a copy gets a stat list of its own, empty here
}

TEST_F(equipment_rules, the_bag_reuses_indexes_and_shares_its_places_with_cubes) {
    for (const int row : {PLAIN_WEAPON, PLAIN_SHIELD, PLAIN_RING, UNIQUE_WEAPON}) add_piece(row);
    bag().remove_item(1, true);
    // A second copy of this weapon is refused while one is in the bag, and the refusal does not
    // use up the free index 1, which the next piece receives.
    EXPECT_EQ(add_piece(UNIQUE_WEAPON), -1);
    EXPECT_EQ(add_piece(equipment_enum::INDEX_CROONG_HAMMER_GRADE_C), 1);
    // Cubes have index numbers of their own, so the first cube is 0 although the bag's piece 0 is
    // there as well.
    EXPECT_EQ(cube_bag().add_item_using_data_index(0, -1, 0, true, false), 0);

    // A type's list is the bag's own and follows it; the whole bag is a list of its own; other types have none.
    const auto weapons = bag().get_item_vec(equipment_enum::TYPE_WEAPON);
    const auto everything = bag().get_item_vec(equipment_enum::TYPE_ALL);
    EXPECT_EQ(weapons.get(), bag().get_item_vec(equipment_enum::TYPE_WEAPON).get());
    EXPECT_FALSE(bag().get_item_vec(3));
    const std::size_t weapon_count = weapons.size();
    const int added_weapon = add_piece(PLAIN_WEAPON);
    // The list taken before the piece was added shows it now, while the list of the whole bag
    // still has the four pieces it was made with.
    EXPECT_EQ(weapons.size(), weapon_count + 1);
    EXPECT_EQ(everything.size(), 4u);
    bag().remove_item(added_weapon, false);

    int added = 0;
    while (bag().add_item_using_data_index(PLAIN_RING, -1, 0, false, false) >= 0) ++added;
    EXPECT_EQ(added, 150 - 4);
    // A bag filled with rings turns a cube away too, because both draw on the same places.
    EXPECT_EQ(cube_bag().add_item_using_data_index(0, -1, 0, true, false), -1);
    EXPECT_EQ(gear().pick_normal(equipment_enum::TYPE_WEAPON), enums::BUY_FAIL_REASON_MAX);
}

TEST_F(equipment_rules, the_warehouse_refuses_what_is_locked_worn_or_doubled) {
    const int unique = add_piece(UNIQUE_WEAPON);
    const int locked = add_piece(PLAIN_RING);
    const int worn = add_piece(PLAIN_SHIELD);
    piece_at(locked)->toggle_lock();
    gear().set_equip(equipment_enum::TYPE_SHIELD, UNIT_TYPE_HERO, 0, worn, true, false);
    // A refused move answers with an error code below zero and a successful one with the piece's
    // index in the warehouse, so 0 is a success.
    EXPECT_EQ(mover().move_to_warehouse(locked), equipment_enum::ERROR_CODE_LOCK);
    EXPECT_EQ(mover().move_to_warehouse(worn), equipment_enum::ERROR_CODE_EQUIPPED);

    EXPECT_EQ(mover().move_to_warehouse(unique), 0);
    // With the first copy in the warehouse the bag may hold this weapon again, and the new one
    // takes the index just freed.
    ASSERT_EQ(add_piece(UNIQUE_WEAPON), unique);
    // Now each side holds a copy, so neither can take the other's: both directions are refused.
    EXPECT_EQ(mover().move_to_equipment(0), equipment_enum::ERROR_CODE_NULL);
    EXPECT_EQ(mover().move_to_warehouse(unique), equipment_enum::ERROR_CODE_NULL);
    // Each turn makes a new piece and moves it, until the warehouse is full and answers with a
    // negative code.
    while (mover().move_to_warehouse(add_piece(equipment_enum::INDEX_CROONG_HAMMER_GRADE_C)) >= 0) {
    }
    restart();
    EXPECT_EQ(stored().total_size(), 100u);
    EXPECT_TRUE(piece_at(locked)->is_lock());
}

TEST_F(equipment_rules, a_server_list_replaces_the_pieces_and_keeps_only_those_that_can_be_held) {
    add_piece(PLAIN_SHIELD);
    // Each piece: index, row, level, sell price, four stat pairs, three option triples, lock.
    const std::string options = "|-1|-1|-1|-1|-1|-1|-1|-1|-1";
    const logic::network::reply list("x|4|" + std::to_string(PLAIN_WEAPON) + "|3|50|0|12|-1|-1|-1|-1|-1|-1" + options +
                                     "|1|7|99999|1|0|-1|-1|-1|-1|-1|-1|-1|-1" + options + "|0");
    ASSERT_TRUE(bag().load_info_from_server(list));
    restart();
    // Of the shield and the two pieces listed one is left: the shield is not in the list, and row
    // 99999 is not in the table. The restart shows that the replaced list was saved.
    EXPECT_EQ(bag().total_size(), 1u);
    ASSERT_TRUE(piece_at(4));
    EXPECT_EQ(piece_at(4)->lv(), 3);
    EXPECT_TRUE(piece_at(4)->is_lock());
    ASSERT_EQ(piece_at(4)->stat_size(), 1);
    EXPECT_EQ(piece_at(4)->get_stat(0)->value(), 12);
    EXPECT_FALSE(bag().load_info_from_server(logic::network::reply()));

    // Once a server's list was read, the warehouse no longer reads its records.
    EXPECT_TRUE(stored().load_info_from_server(list));
    // The record on the device could be older than the server's list, and reading it now would
    // overwrite that list.
    EXPECT_FALSE(stored().load_from_client());
}

TEST_F(equipment_rules, who_may_wear_what) {
    // The melee pet stands at level 51 and the ranged one a single point short of level 10, just
    // under what the second accessory slot asks for.
    take_pet(MELEE_PET, LEVEL_51_EXP);
    take_pet(RANGED_PET, LEVEL_10_EXP - 1);
    struct attempt {
        int unit_type, unit, level, slot, row, result;
        // The row in the pet's first accessory slot.
        int beside = -1;
    };
    // Each line is one try with the answer expected. The blood weapon needs level 51, so 50 fails.
    // Pets may be refused a ring by their kind, and their second slot compares the new ring with
    // the one already in the first. A shield aimed at the hero's weapon slot passes, because these
    // rules do not match the piece to the slot.
    const attempt attempts[] = {
        {UNIT_TYPE_HERO, 0, 50, equipment_enum::TYPE_WEAPON, equipment_enum::INDEX_WEAPON_BLOOD,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_ENOUGH_LEVEL},
        {UNIT_TYPE_HERO, 0, 51, equipment_enum::TYPE_WEAPON, equipment_enum::INDEX_WEAPON_BLOOD,
         equipment_enum::EQUIP_RESULT_OK},
        {UNIT_TYPE_HERO, 0, 51, -1, PLAIN_SHIELD, equipment_enum::EQUIP_RESULT_OK},
        {UNIT_TYPE_HERO, 0, 51, equipment_enum::TYPE_WEAPON, PLAIN_SHIELD, equipment_enum::EQUIP_RESULT_OK},
        {UNIT_TYPE_HERO, 0, 51, equipment_enum::TYPE_ACCESSORY, equipment_enum::INDEX_RING_PRING,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE},
        {UNIT_TYPE_PET, MELEE_PET, 51, equipment_enum::TYPE_WEAPON, PLAIN_WEAPON,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE},
        {UNIT_TYPE_PET, MELEE_PET, 51, equipment_enum::TYPE_ACCESSORY, equipment_enum::INDEX_RING_PRING,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE},
        {UNIT_TYPE_PET, RANGED_PET, 51, equipment_enum::TYPE_ACCESSORY, equipment_enum::INDEX_RING_PRING,
         equipment_enum::EQUIP_RESULT_OK},
        {UNIT_TYPE_PET, RANGED_PET, 51, equipment_enum::TYPE_ACCESSORY, equipment_enum::INDEX_RING_IRON,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE},
        {UNIT_TYPE_PET, RANGED_PET, 9, equipment_enum::TYPE_ACCESSORY2, PLAIN_RING,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_ENOUGH_LEVEL},
        {UNIT_TYPE_PET, obj::pet_enum::INDEX_MIU, 51, equipment_enum::TYPE_ACCESSORY, PLAIN_RING,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST},
        {UNIT_TYPE_PET, MELEE_PET, 51, equipment_enum::TYPE_ACCESSORY2, PLAIN_RING,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_DUPLICATE, PLAIN_RING},
        {UNIT_TYPE_PET, MELEE_PET, 51, equipment_enum::TYPE_ACCESSORY2, equipment_enum::INDEX_RING_IRON_61B,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_SAME_NAME, equipment_enum::INDEX_RING_IRON},
        {UNIT_TYPE_PET, MELEE_PET, 51, equipment_enum::TYPE_ACCESSORY2, 127,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_SAME_SUB_EQUIPMENT, 128},
        {UNIT_TYPE_PET, MELEE_PET, 51, equipment_enum::TYPE_ACCESSORY2, equipment_enum::INDEX_RING_LAVA,
         equipment_enum::EQUIP_RESULT_FAIL_NOT_DUPLICATE, equipment_enum::INDEX_RING_LAVA_HIGH},
        {UNIT_TYPE_PET, MELEE_PET, 51, equipment_enum::TYPE_ACCESSORY2, OTHER_RING, equipment_enum::EQUIP_RESULT_OK,
         PLAIN_RING},
    };
    for (const attempt& next : attempts) {
        // A neighbour is put on only where the line names one, and it stays on for the lines after
        // it until another takes its place. The new ring is made fresh each time, so it is never
        // the piece already worn.
        EXPECT_TRUE(next.beside < 0 || wear(equipment_enum::TYPE_ACCESSORY, next.unit, add_piece(next.beside)));
        EXPECT_EQ(gear().is_enable_equip(next.unit_type, next.unit, next.level, add_piece(next.row), next.slot, true),
                  next.result)
            << "row " << next.row;
    }
    // The hero asks for the very ring the pet still wears from the last line, and one piece cannot
    // serve two units.
    EXPECT_EQ(hero().equip_equipment(equipment_enum::TYPE_ACCESSORY,
                                     pets().get_item(MELEE_PET)->get_inventory_index(equipment_enum::TYPE_ACCESSORY)),
              equipment_enum::EQUIP_RESULT_FAIL_ALREADY_EQUIPPED);
}

TEST_F(equipment_rules, a_saved_piece_with_a_negative_index_keeps_the_rows_it_holds) {
    const auto piece = engine::make<equipment_info>(-1, PLAIN_RING);
    const auto* row = piece->data();
    ASSERT_NE(row, nullptr);
    // A negative index is stored as the piece's own, but no row is looked up for it, so the
    // pointer from before stays.
    ASSERT_TRUE(piece->load(parse(R"({"in_i": 2, "e_i": -1, "l": 1, "s": {}})")));
    EXPECT_EQ(piece->equipment_index(), -1);
    EXPECT_EQ(piece->data(), row);
    EXPECT_EQ(piece->type(), equipment_enum::TYPE_ACCESSORY);

    ASSERT_TRUE(piece->load(parse(R"({"in_i": 2, "e_i": 99999, "l": 1, "s": {}})")));
    EXPECT_EQ(piece->data(), nullptr); // a row the table lacks is none, and the base row is not looked up
    EXPECT_EQ(piece->type(), equipment_enum::TYPE_ACCESSORY);
}

TEST_F(equipment_rules, a_piece_whose_row_has_left_the_table_fits_nobody) {
    take_pet(MELEE_PET, LEVEL_51_EXP);
    const int kept = add_piece(PLAIN_RING);
    const int gone = add_piece(OTHER_RING);
    // The ring has to be worn before the table is replaced, for afterwards nobody could put it on.
    ASSERT_TRUE(wear(equipment_enum::TYPE_ACCESSORY, MELEE_PET, gone));
    // The new table holds the row of the kept ring only, with the base index it had, so the other
    // ring loses its row while it is being worn.
    equipment::data::local_data::getInstance().load_document(parse(
        R"([{"i": )" + std::to_string(PLAIN_RING) + R"(, "ba_i": )" + std::to_string(piece_at(kept)->base_index()) +
        R"(, "g": 0, "u_t": -1, "u_r": -1, "u_i": -1, "e_s_i": -1}])"));

    // The piece keeps the base row it found, so it still knows its type and the record it is saved in.
    EXPECT_EQ(piece_at(gone)->data(), nullptr);
    EXPECT_EQ(piece_at(gone)->type(), equipment_enum::TYPE_ACCESSORY);
    EXPECT_EQ(gear().is_enable_equip(UNIT_TYPE_HERO, 0, 99, gone, equipment_enum::TYPE_ACCESSORY, false),
              equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST);
    EXPECT_EQ(gear().is_enable_equip(UNIT_TYPE_HERO, 0, 99, gone, equipment_kind::NONE, false),
              equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST);
    EXPECT_EQ(gear().is_enable_equip_pvp(UNIT_TYPE_HERO, 0, 99, gone, equipment_enum::TYPE_ACCESSORY, false),
              equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST);
    // The neighbour in the first slot has no row to compare with, and that must not keep a sound
    // ring out of the second.
    EXPECT_EQ(gear().is_enable_equip(UNIT_TYPE_PET, MELEE_PET, 99, kept, equipment_enum::TYPE_ACCESSORY2, true),
              equipment_enum::EQUIP_RESULT_OK);
}

// The rules pass the shield for the hero; its weapon slot refuses it, and the weapon stays worn.
TEST_F(equipment_rules, a_piece_of_the_wrong_type_leaves_the_hero_s_slot_alone) {
    const int weapon = add_piece(PLAIN_WEAPON);
    ASSERT_TRUE(gear().set_equip(equipment_enum::TYPE_WEAPON, UNIT_TYPE_HERO, 0, weapon, true, true));
    const int shield = add_piece(PLAIN_SHIELD);
    EXPECT_EQ(gear().is_enable_equip(UNIT_TYPE_HERO, 0, 1, shield, equipment_enum::TYPE_WEAPON, true),
              equipment_enum::EQUIP_RESULT_OK);
    EXPECT_FALSE(gear().set_equip(equipment_enum::TYPE_WEAPON, UNIT_TYPE_HERO, 0, shield, true, true));
    // Asked directly, the hero reports the mismatch as FAIL_NOT_EXIST although the piece is in the
    // bag; a caller cannot tell the two reasons apart.
    EXPECT_EQ(hero().equip_equipment(equipment_enum::TYPE_WEAPON, shield), equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST);
    EXPECT_EQ(hero().get_inventory_index(equipment_enum::TYPE_WEAPON), weapon);
}

TEST_F(equipment_rules, a_sold_ring_leaves_the_second_slot_and_the_duel_loadout) {
    // Level 10 is needed here, because the ring goes into the pet's second slot.
    take_pet(MELEE_PET, LEVEL_10_EXP);
    const int ring = add_piece(PLAIN_RING);
    ASSERT_TRUE(wear(equipment_enum::TYPE_ACCESSORY2, MELEE_PET, ring));
    ASSERT_TRUE(gear().set_equip_pvp(equipment_enum::TYPE_ACCESSORY, UNIT_TYPE_HERO, 0, ring, true));
    gear().sell(ring, true, true, true, true, true);
    // Another ring takes over the freed index. A slot or loadout that still kept the number would
    // now wear a ring nobody put there.
    ASSERT_EQ(add_piece(OTHER_RING), ring);
    EXPECT_EQ(gear().get_equipped_info_pvp(equipment_enum::TYPE_ACCESSORY, UNIT_TYPE_HERO, 0), nullptr);
    restart();
    EXPECT_FALSE(gear().is_equipped(ring));
}

TEST_F(equipment_rules, buying_what_cannot_be_stored_costs_nothing) {
    purse().gold_add(1000, "");
    const auto offer = bag().make_info(UNIQUE_WEAPON);
    offer->set_pay_info(logic::shop::shop_enum::PAY_TYPE_GOLD, 400);
    EXPECT_EQ(gear().buy(offer), enums::BUY_OK);
    // The bag already holds this weapon, so the second purchase is refused before any gold goes:
    // 1000 less 400 leaves 600.
    EXPECT_EQ(gear().buy(offer), enums::BUY_FAIL_REASON_NOT_EXIST);
    EXPECT_EQ(purse().gold(), 600);
}

TEST_F(equipment_rules, lists_put_locks_first_and_then_grade_type_and_row) {
    // The rows stand here in the order the sorted list must show. The shield leads only because it
    // gets locked below.
    const std::vector<int> rows{PLAIN_SHIELD,
                                equipment_enum::INDEX_WEAPON_BLOOD,
                                equipment_enum::INDEX_WEAPON_WOOD,
                                equipment_enum::INDEX_SHIELD_BLOOD,
                                equipment_enum::INDEX_WEAPON_RICH,
                                221,
                                20};
    // The pieces go into the bag in reverse order, so a comparison that called everything equal
    // would leave them wrong under the stable sort.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) add_piece(*row);
    const auto all = bag().get_item_vec(equipment_enum::TYPE_ALL);
    bag().get_item_using_equipment_index(*all.get(), PLAIN_SHIELD)->toggle_lock();
    std::vector<const equipment_info*> pieces(all.begin(), all.end());
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto* in_left, const auto* in_right) {
        // sort_inventory() answers with a sign, below zero when the left piece comes first, and
        // std::stable_sort needs that as a strict yes or no.
        return equipment::equipment_manager::sort_inventory(in_left, in_right) < 0;
    });
    for (std::size_t at = 0; at < rows.size(); ++at) EXPECT_EQ(pieces[at]->equipment_index(), rows[at]);
    // Stat 3 is shown as a percentage, 0.01 to 0.03 as 1 to 3 with one sign at the end. A range
    // with equal ends shrinks to a single number.
    EXPECT_EQ(gear().str_stat_min_max({3, 0.01, 0.03}), "1~3%");
    EXPECT_EQ(gear().str_stat_min_max({2, 150, 150}), "150");
}

TEST_F(equipment_rules, the_tabs_new_marks_keep_their_saved_keys) {
    ASSERT_TRUE(gear().load(parse(R"({"n_w": false, "n_a": true})")));
    // The saved text is compared, so the order of the keys counts too; the mark missing from the
    // record reads as false.
    EXPECT_EQ(gear().save().dump(), R"({"n_w":false,"n_a":true,"n_acc":false})");
    // Viewing a tab answers true only if it still had its mark, and clears it. Tab 1 is the one
    // saved as "n_a".
    EXPECT_TRUE(gear().view_tab(1));
    EXPECT_FALSE(gear().view_tab(1));
    EXPECT_FALSE(gear().view_tab(3));
    EXPECT_EQ(gear().save().dump(), R"({"n_w":false,"n_a":false,"n_acc":false})");
    EXPECT_FALSE(gear().load(engine::json()));
}

TEST_F(equipment_rules, a_set_counts_once_it_earns_a_bonus) {
    const auto& sets = equipment::set_data::local_data::getInstance();
    // Two pieces of these sets earn nothing yet, so the sets are not listed at all, rather than
    // listed with a count of 2.
    EXPECT_TRUE(sets.find_equip_set(141, 142, -1, -1)->empty());
    EXPECT_TRUE(sets.find_equip_set(116, 115, -1, -1)->empty());
    EXPECT_EQ(sets.find_equip_set(141, 142, 90, -1)->at(0).count, 3);
    EXPECT_EQ(sets.find_equip_set(115, 116, 117, 98)->at(0).count, 4);
    // This set already earns its bonus with two pieces, and empty places, given as -1, do not
    // count against it.
    EXPECT_EQ(sets.find_equip_set(-1, -1, 89, 135)->at(0).data->get_ability(2)->index(), 52);

    const auto* drops = equipment::appear_set_data::local_data::getInstance().get_data_using_index(0);
    // A draw may come to nothing, which random_index() reports with a negative value; for this row
    // that is about 32 draws in 100.
    expect_odds(5000, {{false, 0.31752}, {true, 0.68248}}, [drops] { return drops->random_index() >= 0; });
}

TEST_F(equipment_rules, the_random_shop_grows_to_seven_different_offers) {
    auto& shops = equipment::equipment_shop_info_manager::getInstance();
    ASSERT_TRUE(shops.refresh(equipment_enum::TYPE_WEAPON));
    // Slots are added until the shop refuses; the loop ends only because there is a highest number
    // of them.
    while (shops.slot_add(equipment_enum::TYPE_WEAPON)) {
    }
    const auto& offers = shops.get_info_using_type(equipment_enum::TYPE_WEAPON)->info_vec();
    std::set<int> rows;
    for (const equipment_info* offer : offers) rows.insert(offer->equipment_index());
    // A set of rows drops doubles, so seven entries mean seven slots and no row offered twice.
    EXPECT_EQ(rows.size(), 7u);

    purse().gold_add(1e6, "");
    EXPECT_EQ(gear().buy(offers[1]), enums::BUY_OK);
    // A bought offer leaves a null in its place and the others do not move up, so whoever walks
    // the list has to expect gaps.
    EXPECT_FALSE(offers[1]);
    EXPECT_FALSE(shops.refresh(equipment_enum::TYPE_ARMOR));
}

TEST_F(equipment_rules, a_paid_slot_or_renewal_of_the_random_shop_comes_with_its_price_or_not_at_all) {
    auto& shops = equipment::equipment_shop_info_manager::getInstance();
    namespace goods = logic::shop::shop_enum;
    ASSERT_TRUE(shops.refresh(equipment_enum::TYPE_SHIELD));
    // The reference follows the shop's own list, so later sizes and offers are seen without asking
    // again.
    const auto& offers = shops.get_info_using_type(equipment_enum::TYPE_SHIELD)->info_vec();
    // value() throws for goods without a price, which ends the test instead of comparing with a
    // made-up cost.
    const auto cost = [](int in_goods) {
        return logic::shop::shop_manager::getInstance().calc_product_cost_info(in_goods).value().cost;
    };
    EXPECT_EQ(contents::shop::slot_reset_goods(equipment_enum::TYPE_SHIELD), goods::TYPE_EQUIPMENT_ARMOR_SLOT_RESET);
    EXPECT_EQ(contents::shop::slot_reset_goods(equipment_enum::TYPE_WEAPON), goods::TYPE_EQUIPMENT_WEAPON_SLOT_RESET);

    // Too little ruby: nothing paid, nothing added.
    purse().ruby_sub(purse().ruby(), "test");
    EXPECT_EQ(contents::shop::buy_slot_goods(equipment_enum::TYPE_SHIELD, true), enums::BUY_FAIL_REASON_RUBY_SHORTAGE);
    // A new shop has two slots, and the failed purchase must leave it so.
    EXPECT_EQ(offers.size(), 2u);

    purse().ruby_add(5000, "test");
    for (std::size_t slots = 2; slots < 7; ++slots) {
        SCOPED_TRACE(slots);
        // The goods depend on how many slots there are, so they are read before the purchase
        // changes that number. Two slots give the first slot product, six slots the fifth.
        const int bought = contents::shop::slot_add_goods(equipment_enum::TYPE_SHIELD);
        ASSERT_EQ(bought, goods::TYPE_EQUIPMENT_SLOT_ADD + static_cast<int>(slots) - 2);
        const double ruby = purse().ruby();
        EXPECT_EQ(contents::shop::buy_slot_goods(equipment_enum::TYPE_SHIELD, true), enums::BUY_OK);
        EXPECT_EQ(ruby - purse().ruby(), cost(bought));
        EXPECT_EQ(offers.size(), slots + 1);
    }
    // Seven slots sell no more.
    const double ruby = purse().ruby();
    // With seven slots there is no product left to sell; -1 has to be caught before a price is
    // looked up.
    EXPECT_EQ(contents::shop::slot_add_goods(equipment_enum::TYPE_SHIELD), -1);
    EXPECT_NE(contents::shop::buy_slot_goods(equipment_enum::TYPE_SHIELD, true), enums::BUY_OK);
    EXPECT_EQ(purse().ruby(), ruby);

    // The pointer is kept only to compare addresses, for the renewal may do away with the piece
    // behind it.
    const equipment_info* first = offers.front();
    EXPECT_EQ(contents::shop::buy_slot_goods(equipment_enum::TYPE_SHIELD, false), enums::BUY_OK);
    // ruby still holds the amount from before the refused eighth slot, and that purchase took
    // nothing, so the difference is the price of the renewal alone.
    EXPECT_EQ(ruby - purse().ruby(), cost(goods::TYPE_EQUIPMENT_ARMOR_SLOT_RESET));
    EXPECT_EQ(offers.size(), 7u);
    EXPECT_NE(offers.front().get(), first);
}

TEST_F(equipment_rules, a_renewal_for_a_type_without_a_shop_buys_and_gets_the_weapons_renewal) {
    auto& shops = equipment::equipment_shop_info_manager::getInstance();
    namespace goods = logic::shop::shop_enum;
    ASSERT_TRUE(shops.refresh(equipment_enum::TYPE_WEAPON));
    ASSERT_TRUE(shops.refresh(equipment_enum::TYPE_SHIELD));
    const auto& weapons = shops.get_info_using_type(equipment_enum::TYPE_WEAPON)->info_vec();
    const auto& shields = shops.get_info_using_type(equipment_enum::TYPE_SHIELD)->info_vec();
    const double cost =
        logic::shop::shop_manager::getInstance().calc_product_cost_info(goods::TYPE_EQUIPMENT_WEAPON_SLOT_RESET)->cost;
    purse().ruby_add(100, "test");
    // The type for all pieces, an unknown type and a negative one all fall back to the weapons.
    for (const int type : {static_cast<int>(equipment_enum::TYPE_ALL), 99, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(contents::shop::slot_reset_goods(type), goods::TYPE_EQUIPMENT_WEAPON_SLOT_RESET);
        // Both first offers are noted anew in each round, since the round before has already
        // replaced the weapons.
        const equipment_info* weapon = weapons.front();
        const equipment_info* shield = shields.front();
        const double ruby = purse().ruby();
        EXPECT_EQ(contents::shop::buy_slot_goods(type, false), enums::BUY_OK);
        EXPECT_EQ(ruby - purse().ruby(), cost);
        EXPECT_NE(weapons.front().get(), weapon);
        // The shields' shop must stay as it was: a fallback that renewed another shop would charge
        // for weapons and deliver elsewhere.
        EXPECT_EQ(shields.front().get(), shield);
    }
    // Without the ruby nothing is paid and the offers stay.
    purse().ruby_sub(purse().ruby(), "test");
    const equipment_info* weapon = weapons.front();
    EXPECT_EQ(contents::shop::buy_slot_goods(equipment_enum::TYPE_ALL, false), enums::BUY_FAIL_REASON_RUBY_SHORTAGE);
    EXPECT_EQ(weapons.front().get(), weapon);
}

using sell_all = game_test;

TEST_F(sell_all, takes_a_hundred_free_pieces_and_never_one_that_came_meanwhile) {
    logic::dress::full_set::full_set_info_manager::getInstance().add_normal();
    piece_at(add_piece(PLAIN_WEAPON))->toggle_lock();
    add_piece(equipment_enum::INDEX_CROONG_HAMMER_GRADE_C);
    // The bag holds a locked weapon and one that is not for sale in bulk, so there is nothing to
    // ask about and no popup opens.
    EXPECT_FALSE(gear().sell_all_confirm(equipment_enum::TYPE_ALL));

    const int first = add_piece(PLAIN_WEAPON);
    const double price = piece_at(first)->sell_cost();
    // Together with the first piece this makes 120 that may be sold, 20 more than one sale takes.
    for (int more = 1; more < 120; ++more) bag().add_item_using_data_index(PLAIN_WEAPON, -1, 0, false, false);
    ASSERT_TRUE(gear().sell_all_confirm(equipment_enum::TYPE_WEAPON));
    run(1);
    // While the question is open, one of the hundred pieces leaves and a better weapon takes its
    // index. Selling by index alone would sell the newcomer.
    bag().remove_item(first, true);
    ASSERT_EQ(add_piece(equipment_enum::INDEX_WEAPON_BLOOD), first);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_SELL)));
    run(1);

    restart_game();
    // 99 pieces are paid and not 100: the missing one is skipped, and none of the 20 left over
    // takes its place.
    EXPECT_EQ(purse().gold(), 99 * price);
    // The 20 are the pieces beyond the hundred, and the last 1 is the weapon that arrived while
    // the question was open.
    EXPECT_EQ(bag().get_item_vec(equipment_enum::TYPE_WEAPON).size(), 3u + 20 + 1);
    EXPECT_EQ(piece_at(first)->equipment_index(), equipment_enum::INDEX_WEAPON_BLOOD);
}

TEST_F(sell_all, a_single_sale_names_what_left_the_bag) {
    const int piece = add_piece(PLAIN_WEAPON);
    // Name and suffix are read before the sale, because the piece is no longer in the bag when the
    // message is checked.
    const std::string name = piece_at(piece)->name();
    const std::string suffix = util_lang::str_name_sub_type3(piece_at(piece)->name_sub_type());
    const int gold = gear().sell(piece, true, true, true, true, true);
    ASSERT_GT(gold, 0);
    run(1);
    EXPECT_TRUE(
        shows(lang_text(lang_enum::TXT_EQUIPMENT_SELL_OK, name, suffix, UserCurrency::thousandsSeperate(gold))));

    const int cube = cube_bag().add_item_using_data_index(0, -1, 0, true, false);
    // The cube's name comes from its data index and not from the bag, so it could be read after
    // the sale as well.
    const std::string cube_name = cubes().str_name(0, true);
    const int cube_gold = cubes().sell(cube, true, true, true, true, true);
    run(1);
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_SELL_OK, cube_name, UserCurrency::thousandsSeperate(cube_gold))));
}

TEST_F(sell_all, asks_with_the_warning_only_for_a_rare_piece_and_the_limit_only_at_a_hundred) {
    constexpr int C_61_WEAPON = 221;
    constexpr int B_61_WEAPON = 61;
    logic::dress::full_set::full_set_info_manager::getInstance().add_normal();
    // Builds the question as it should read; the warning and the limit are parts of the same text,
    // left empty where they do not apply.
    const auto question = [](int in_total, bool in_warns, bool in_at_limit) {
        return lang_text(
            lang_enum::TXT_EQUIPMENT_SELL_CONFIRM, equipment_enum::str_equipment(equipment_enum::TYPE_WEAPON),
            UserCurrency::thousandsSeperate(in_total), in_warns ? lang_text(lang_enum::TXT_EQUIPMENT_SELL_WARNING) : "",
            in_at_limit ? lang_text(lang_enum::TXT_SELL_LIMIT, 100) : "");
    };
    int total = 0;
    // Each price is cut to whole gold before it is added, so the total is a sum of whole numbers.
    for (int piece = 0; piece < 99; ++piece) total += static_cast<int>(piece_at(add_piece(C_61_WEAPON))->sell_cost());
    ASSERT_TRUE(gear().sell_all_confirm(equipment_enum::TYPE_WEAPON));
    run(1);
    EXPECT_TRUE(shows(question(total, false, false)));
    // Closing the question without an answer sells nothing, so the 99 pieces and their total still
    // count in the second round.
    popup_manager::getInstance().hide_all();
    run(1);

    // This single piece changes both things at once: it is the hundredth, which brings in the
    // limit, and its grade brings in the warning.
    total += static_cast<int>(piece_at(add_piece(B_61_WEAPON))->sell_cost());
    ASSERT_TRUE(gear().sell_all_confirm(equipment_enum::TYPE_WEAPON));
    run(1);
    EXPECT_TRUE(shows(question(total, true, true)));
}

} // namespace

} // namespace packbound::testing_gear
