/*
 * Follows ability records from worn gear into a fighter's table, on to the team totals and the
 * texts shown to the player. The gear tests put pieces on the hero or a pet and read the result
 * from a copy of the hero's table or from ability_manager; others feed records straight into a
 * bare unit_ability_data. Some tests load a small document of their own into a shared data table
 * before asking for its rows. The last two tests turn to the slots themselves, and to which pieces
 * they take and count.
 */
#include "tests/support/ability_table_probe.h"
#include "tests/support/loadout_test.h"
#include "tests/support/stat_equality.h"

#include <algorithm>

#include "game/logic/ability/ability_enum.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/ability/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/text_format.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/info/unit_equipment_info.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound {

using packbound::logic::equipment::equipment_enum;

using logic::ability::ability_manager;
using obj::hero_manager;
using obj::pet_info_manager;

namespace {

using ability_enum = logic::ability::ability_enum;

class abilities : public loadout_test {
protected:
    // Returns a copy as it stands at the call, so it has to be asked again after each change of
    // gear.
    static obj::unit_ability_data of_hero() { return *hero_manager::getInstance().ability_data(); }

    const ability_manager& rules = ability_manager::getInstance();
};

// A cube keeps its rolled abilities in this form; a damaged record must not put a non-number into a fighter's stats.
TEST(ability_record, its_saved_form_goes_back_whole_and_a_missing_value_reads_as_nothing) {
    using logic::ability::data::ability_stat_data;
    // The constructor takes the ratio before the probability, while the saved form writes p before
    // r: 0.2 is the ratio and 0.1 the probability. The text is compared whole, so the order of the
    // keys counts as well.
    const engine::json saved = ability_stat_data(19, 0.2, 0.1, 30, 5).save();
    EXPECT_EQ(saved.dump(), R"({"i":19,"p":0.1,"r":0.2,"c":30,"d":5})");
    // Starting from -1 everywhere makes a field that load() passes over show up in the comparison.
    ability_stat_data loaded(-1, -1, -1, -1, -1);
    ASSERT_TRUE(loaded.load(saved));
    EXPECT_EQ(loaded.save(), saved);

    // The same object is loaded again, so the zeros below prove that absent keys overwrite the
    // earlier 0.2, 0.1, 30 and 5 and do not leave them standing.
    ASSERT_TRUE(loaded.load(engine::json::object({{"i", 8}})));
    EXPECT_EQ(loaded.save().dump(), R"({"i":8,"p":0,"r":0,"c":0,"d":0})");
    EXPECT_FALSE(loaded.load(engine::json()));
}

TEST_F(abilities, the_first_record_keeps_its_values_while_probabilities_add) {
    // The armor goes on first, yet the weapon's 0.3, 20 and 4 are the values kept: the first
    // record is decided by the table's own order of slots, not by the order of wearing. The
    // probabilities add up to 0.6 + 0.7 = 1.3 and are held at 1.
    wear({.type = equipment_enum::TYPE_ARMOR, .option = {ability_enum::TYPE_SHIELD, 0.5, 0.7, 9, 9}});
    wear({.type = equipment_enum::TYPE_WEAPON, .option = {ability_enum::TYPE_SHIELD, 0.3, 0.6, 20, 4}});
    EXPECT_EQ(*obj::ability_table_probe::record(of_hero(), ability_enum::TYPE_SHIELD),
              (ability{ability_enum::TYPE_SHIELD, 0.3, 1, 20, 4}));
    EXPECT_EQ(obj::ability_table_probe::number(of_hero(), ability_enum::TYPE_SHIELD), 0) << "a record is no number";
    // The share passed in is compared with the record's ratio of 0.3, and the limit itself still
    // counts: 0.31 is too high, 0.3 is enough.
    EXPECT_FALSE(obj::ability_table_probe::record(of_hero(), ability_enum::TYPE_SHIELD)->is_enable_use(0.31, true));
    EXPECT_TRUE(obj::ability_table_probe::record(of_hero(), ability_enum::TYPE_SHIELD)->is_enable_use(0.3, true));
}

TEST_F(abilities, shares_stop_at_one_and_counts_do_not) {
    obj::unit_ability_data table;
    // The negative ratio is skipped, not added and then clamped, which would leave 0.2. So the sum
    // is 0.7 + 0.2 = 0.9, and the 0.6 added next would make 1.5 but stops at 1.
    for (const double ratio : {0.7, -5.0, 0.2})
        table.refresh_ability_internal({ability_enum::TYPE_ATTACK_DAMAGE_ADD, ratio, -1, -1, -1});
    EXPECT_DOUBLE_EQ(obj::ability_table_probe::number(table, ability_enum::TYPE_ATTACK_DAMAGE_ADD), 0.9);
    table.attack_damage_add_ratio_add(0.6);
    EXPECT_EQ(obj::ability_table_probe::number(table, ability_enum::TYPE_ATTACK_DAMAGE_ADD), 1);
    // Seconds are a count and not a share, so 3 + 2 gives 5 without the limit of 1.
    for (const double seconds : {3, 2})
        table.refresh_ability_internal({ability_enum::TYPE_SKILL_COOLTIME_REDUCE_SEC_ALL, seconds, -1, -1, -1});
    EXPECT_EQ(table.skill_cooltime_reduce_sec_all(), 5);
    EXPECT_FALSE(table.refresh_ability_internal({150, 1, 1, -1, -1}));
    EXPECT_FALSE(
        table.refresh_ability_using_ability_data(ability{ability_enum::TYPE_SKILL_DRAGONS_CLAW_ALL, 1, 1, -1, -1}));
}

TEST_F(abilities, revival_holds_once_and_only_in_the_boss_dungeon) {
    obj::unit_ability_data table;
    // The kind of game is checked when the record is added, so game_type has to be set before the
    // second attempt. A record refused here is not remembered for later.
    EXPECT_FALSE(table.refresh_ability_internal({ability_enum::TYPE_REVIVAL, 1, 1, -1, -1}));
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_BOSS_DUNGEON);
    table.refresh_ability_internal({ability_enum::TYPE_REVIVAL, 1, 1, -1, -1});
    EXPECT_TRUE(table.use_revival());
    EXPECT_FALSE(table.use_revival());
}

// A disposed fighter's table answers empty and takes nothing more, not even a rebuild.
TEST_F(abilities, a_cleared_table_reads_empty_and_refuses_every_addition) {
    obj::unit_ability_data table;
    table.refresh_ability_internal({ability_enum::TYPE_ATTACK_DAMAGE_ADD, 0.5, -1, -1, -1});
    table.refresh_ability_internal({ability_enum::TYPE_AGRO, 1, 1, -1, -1});
    table.refresh_ability_internal({ability_enum::TYPE_SKILL_IMMUNITY, 1, 1, -1, -1});
    // Both flags must be up before the clearing, or the checks that they are down would prove
    // nothing.
    ASSERT_TRUE(table.is_agro() && table.is_skill_immunity());
    EXPECT_TRUE(table.clear());

    EXPECT_EQ(table.attack_damage_add_ratio(), 0);
    EXPECT_FALSE(table.is_agro());
    EXPECT_FALSE(table.is_skill_immunity());
    // From here on each way into the table is tried after clear(): a plain record, the etc path, a
    // direct addition and a rebuild. The last lines read the values again, since a refusal that
    // still changed something would pass the return checks alone.
    EXPECT_FALSE(table.refresh_ability_internal({ability_enum::TYPE_ATTACK_DAMAGE_ADD, 0.5, -1, -1, -1}));
    EXPECT_FALSE(table.init_item_using_etc({ability_enum::TYPE_AGRO, 1, 1, -1, -1}));
    EXPECT_FALSE(table.attack_skill_damage_add_ratio_add(0.2));
    EXPECT_FALSE(table.refresh_ability_using_equipment_info(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(table.use_revival());
    EXPECT_EQ(table.attack_damage_add_ratio(), 0);
    EXPECT_FALSE(table.is_agro());
}

TEST_F(abilities, a_missing_row_is_kept_as_a_row_of_no_kind) {
    auto& table = logic::ability::data::local_data::getInstance();
    table.load_document(parse(R"([null, {"i":7,"d":"ABILITY_DESC8"}])"));
    ASSERT_EQ(table.data().size(), 2u);
    EXPECT_EQ(table.data()[0].effect_type(), -1);
    // Row 7 gives no e_t, which reads as 0, while the null row reads as -1. So a row without a
    // kind can be told from a missing row.
    EXPECT_EQ(table.get_data_using_index(7)->effect_type(), 0);
    EXPECT_EQ(table.get_data_using_index(7)->desc(), lang_text("ABILITY_DESC8"));
    EXPECT_FALSE(table.get_data_using_index(-1));
    EXPECT_FALSE(obj::unit_ability_data().refresh_ability_internal({0, 1, 1, -1, -1})) << "the kept row adds nothing";
}

TEST_F(abilities, a_sets_berserker_is_strengthened_by_every_other_bonus) {
    auto& sets = logic::equipment::set_data::local_data::getInstance();
    // The keys s2_, s3_ and s4_ hold the bonuses for two, three and four worn pieces. s2_t and
    // s2_d become the last two values of the record, here 30 and 5.
    sets.load_document(parse(R"([{"i":0,"i_w1":141,"i_s1":142,"i_acc1":90,"i_a1":139,
        "s2_i":19,"s2_r":0.1,"s2_p":0.25,"s2_t":30,"s2_d":5,
        "s3_i":23,"s3_r":0.8,"s3_p":1,"s4_i":26,"s4_r":0.5,"s4_p":1}])"));
    wear_set(0, 2);
    EXPECT_EQ(*obj::ability_table_probe::record(of_hero(), ability_enum::TYPE_BERSERKER_MODE),
              (ability{ability_enum::TYPE_BERSERKER_MODE, 0.1, 0.25, 30, 5}));
    // With four pieces the other two bonuses work on the berserker record already there: its
    // probability rises by the 0.5 of s4_r, from 0.25 to 0.75, and its fourth value falls from 30
    // to 10. The ratio of 0.1 and the last value of 5 stay.
    wear_set(0, 4);
    EXPECT_EQ(*obj::ability_table_probe::record(of_hero(), ability_enum::TYPE_BERSERKER_MODE),
              (ability{ability_enum::TYPE_BERSERKER_MODE, 0.1, 0.75, 10, 5}));
}

TEST_F(abilities, only_the_teams_best_accessory_counts_towards_a_total) {
    const auto gold = [](int in_type, double in_ratio) {
        return piece{.type = in_type, .option = {ability_enum::TYPE_GOLD_ADD, in_ratio, 1, -1, -1}};
    };
    wear(gold(equipment_enum::TYPE_ACCESSORY, 0.1));
    auto& pet = take_pet(1, 5000);
    wear(pet, equipment_enum::TYPE_ACCESSORY, gold(equipment_enum::TYPE_ACCESSORY, 0.125));
    wear(pet, equipment_enum::TYPE_ACCESSORY2, gold(equipment_enum::TYPE_ACCESSORY, 0.25));
    wear(gold(equipment_enum::TYPE_WEAPON, 0.5));
    // The total is the weapon's 0.5 plus the best accessory of hero and pet together, 0.25, which
    // makes 0.75. The ratios of a single fighter below have no such rule: the pet has 0.125 + 0.25
    // = 0.375 and the hero 0.1 + 0.5 = 0.6.
    EXPECT_EQ(rules.get_total_ratio(ability_enum::TYPE_GOLD_ADD), 0.75);
    EXPECT_EQ(rules.get_pet_ratio(1, ability_enum::TYPE_GOLD_ADD), 0.375);
    EXPECT_EQ(rules.get_hero_ratio(0, ability_enum::TYPE_GOLD_ADD), 0.6);

    // With the pet taken out of its place, the hero's own 0.1 becomes the best accessory, and the
    // total falls to 0.5 + 0.1.
    pet_info_manager::getInstance().set_use_pet(0, -1);
    EXPECT_EQ(rules.get_total_ratio(ability_enum::TYPE_GOLD_ADD), 0.6);
}

TEST_F(abilities, descriptions_are_filled_with_values_and_ranges) {
    // Any text with all four markers serves; the rules must not depend on its wording.
    auto& table = logic::ability::data::local_data::getInstance();
    const auto& rows = table.data();
    // The row must have exactly four markers and a ratio shown in percent, since the expected
    // texts below fill all four and turn 0.125 into 13.
    const auto found = std::ranges::find_if(rows, [](const auto& in_row) {
        const std::string text = in_row.desc();
        return std::count(text.begin(), text.end(), '{') == 4 && ability_enum::is_percent_ratio(in_row.index());
    });
    ASSERT_NE(found, rows.end());
    // This points into the table's own rows, so the table must not be loaded again while it is in
    // use.
    const auto* sample = &*found;
    EXPECT_EQ(
        rules.str_ability_using_data({sample->index(), 0.125, 1, 30, 2.5}, logic::equipment::equipment_kind::NONE),
        fill_text(sample->desc(), "13", "100", "30", "2.5"));
    // Two ends are compared before they are rounded: 0.301 and 0.302 differ and give "30~30",
    // while 30 and 30 are equal and give a single "30".
    EXPECT_EQ(rules.str_ability_minmax_using_data({sample->index(), 0.05, 0.1, 0.301, 0.302, 30, 30, 1, 2}, false),
              fill_text(sample->desc(), "5~10", "30~30", "30", "1~2"));
    // This ratio is not a percentage, so 200 stays "200", while the probability of 1 still becomes
    // "100".
    EXPECT_EQ(rules.str_ability_using_data({ability_enum::TYPE_UNDERTAKER_PASSIVE, 200, 1, -1, -1},
                                           logic::equipment::equipment_kind::NONE),
              fill_text(table.get_data_using_index(ability_enum::TYPE_UNDERTAKER_PASSIVE)->desc(), "200", "100"));
    // On an accessory the same ability gets the limit text at its end, in keeping with the rule
    // that the team's best accessory alone counts.
    EXPECT_EQ(
        rules.str_ability_using_data({ability_enum::TYPE_GOLD_ADD, 0.1, 1, -1, -1}, equipment_enum::TYPE_ACCESSORY),
        rules.str_ability_using_data({ability_enum::TYPE_GOLD_ADD, 0.1, 1, -1, -1}, equipment_enum::TYPE_WEAPON) +
            lang_text(lang_enum::TXT_LIMIT));
    EXPECT_EQ(rules.str_ability_using_data({150, 1, 1, -1, -1}, logic::equipment::equipment_kind::NONE), "");
}

TEST_F(abilities, a_range_on_one_line_joins_only_its_first_five_line_breaks) {
    // Any long text without markers serves as the description.
    auto& table = logic::ability::data::local_data::getInstance();
    ASSERT_TRUE(table.load_document(parse(R"([{"i":0,"d":"STAT_RESET_STORY1","e_t":2}])")));
    const std::string text = table.get_data_using_index(0)->desc();
    // More than five breaks are needed, so that at least one is left to show where the joining
    // stops; it also means that find() below meets a break on every pass.
    ASSERT_GT(std::ranges::count(text, '\n'), 5);
    ASSERT_EQ(text.find('{'), std::string::npos);

    std::string expected = text;
    for (int joined = 0; joined < 5; ++joined) expected[expected.find('\n')] = ' ';
    const logic::ability::data::ability_stat_minmax_data range{0, 0.1, 0.2, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(rules.str_ability_minmax_using_data(range, true), expected);
    EXPECT_EQ(rules.str_ability_minmax_using_data(range, false), text);
}

TEST_F(abilities, saved_slots_take_only_pieces_that_exist_and_fit) {
    const int weapon = add_piece({equipment_enum::TYPE_WEAPON});
    const int ring = add_piece({equipment_enum::TYPE_ACCESSORY});
    ASSERT_EQ(weapon, 0);
    obj::unit_equipment_info worn;
    // The ring is kept once, in e_a. A weapon does not fit e_d, the same ring cannot fill e_a2 as
    // well, 999 is no piece in the bag and e_w is not given, so the other four slots are saved as
    // -1.
    worn.load(engine::json::object({{"e_d", weapon}, {"e_a", ring}, {"e_a2", ring}, {"e_ar", 999}}));
    EXPECT_EQ(worn.save(), engine::json::object({{"e_w", -1}, {"e_d", -1}, {"e_a", ring}, {"e_a2", -1}, {"e_ar", -1}}));
    EXPECT_FALSE(worn.equip_equipment(equipment_enum::TYPE_ACCESSORY, ring));
    EXPECT_FALSE(worn.equip_equipment(equipment_enum::TYPE_ACCESSORY, 999));
    EXPECT_EQ(worn.get_inventory_index(equipment_enum::TYPE_ACCESSORY), ring);
    // A piece that exists but does not fit is handled otherwise than a missing one: the call
    // answers true and the slot then reads -1, while 999 left the ring in place.
    EXPECT_TRUE(worn.equip_equipment(equipment_enum::TYPE_ACCESSORY, weapon));
    EXPECT_EQ(worn.get_inventory_index(equipment_enum::TYPE_ACCESSORY), -1);
}

TEST_F(abilities, a_piece_adds_its_stats_only_in_a_slot_that_it_fits) {
    const int ring_index = add_piece({equipment_enum::TYPE_ACCESSORY, {0, 5}});
    const int sword_index = add_piece({equipment_enum::TYPE_WEAPON, {0, 7}});
    auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    const auto* ring = bag.get_item_using_inventory_index(ring_index);
    const auto* sword = bag.get_item_using_inventory_index(sword_index);
    ASSERT_TRUE(ring && sword);
    const obj::stat_manager& stats = obj::stat_manager::getInstance();
    obj::stat_sums sums;
    EXPECT_TRUE(stats.stat_buff_equipment(sums, equipment_enum::TYPE_ACCESSORY2, ring))
        << "a second ring goes in the second slot";
    EXPECT_FALSE(stats.stat_buff_equipment(sums, equipment_enum::TYPE_ACCESSORY2, sword));
    EXPECT_FALSE(stats.stat_buff_equipment(sums, logic::equipment::equipment_enum::TYPE_SHIELD, sword));
    EXPECT_TRUE(stats.stat_buff_equipment(sums, equipment_enum::TYPE_WEAPON, sword));
    // The ring's 5 and the sword's 7 make 12. The two refused calls used the same sums, so a sword
    // counted there would have made the total larger.
    EXPECT_EQ(sums.get(obj::stat_enum::INDEX_ATTACK), 12);
}

} // namespace

} // namespace packbound
