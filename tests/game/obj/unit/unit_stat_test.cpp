/*
 * Pins the number rules behind units: timed and permanent changes to a unit_stat, growth by level,
 * the experience curve, and how stats are saved, repaired and written as text. The first tests
 * build bare records and ask no manager. Those on the stat_rules fixture go through the shared
 * managers and the monster and pet tables. Expected values are exact, halves included, so a change
 * of rounding or of the order of the arithmetic shows up here.
 */
#include <tuple>

#include "tests/support/rules_test.h"
#include "tests/support/stat_equality.h"

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/unit/data/unit_ability_data.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/stat/unit_base_stat.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound {

namespace stat_enum = obj::stat_enum;
namespace unit_enum = obj::unit_enum;
using logic::ability::data::ability_stat_data;
using logic::unit_level::unit_level_manager;
using obj::stat_manager;

namespace {

using obj::stat_data;
using obj::unit_stat;

// A buff is keyed by its id: one id holds a single buff per stat, -1 is refused, and restoring an
// id that was not pushed answers false.
TEST(unit_stat, timed_buffs_come_and_go_by_id) {
    unit_stat stat;
    stat.set_origin_attack(105);
    EXPECT_TRUE(stat.buff_attack(0.1, 7));
    EXPECT_FALSE(stat.buff_attack(0.5, 7));
    EXPECT_FALSE(stat.buff_attack(0.5, -1));
    EXPECT_TRUE(stat.buff_defence(0.5, 7)) << "one timer may buff several stats";
    // 105 * 1.1 is 115.5 and reads 115, so the buffed attack drops its fraction instead of
    // rounding.
    EXPECT_EQ(stat.attack(), 115);
    ASSERT_EQ(stat.attack_buffs().size(), 1u);
    EXPECT_EQ(stat.attack_buffs()[0].ratio(), 0.1) << "a refused push leaves the first buff";
    EXPECT_FALSE(stat.restore_attack(8));
    EXPECT_TRUE(stat.restore_attack(7));
    EXPECT_EQ(stat.attack(), 105);
}

TEST(unit_stat, interval_and_dodge_are_bounded) {
    unit_stat stat;
    stat.set_origin_attack_speed(1);
    // A positive ratio shortens the interval: 1 * (1 - 0.95) would be 0.05, which the floor lifts
    // to 0.1. A negative one lengthens it, so -0.5 gives 1.5 below.
    stat.buff_attack_speed(0.95, 1);
    EXPECT_EQ(stat.attack_speed(), 0.1);
    stat.reset();
    stat.buff_attack_speed(-0.5, 1);
    EXPECT_EQ(stat.attack_speed(), 1.5);

    stat.set_origin_dodge_ratio(0.95);
    EXPECT_EQ(stat.dodge_ratio(), 0.95) << "the bound applies at the next recomputation";
    stat.reset();
    EXPECT_EQ(stat.dodge_ratio(), 0.9);
}

TEST(unit_stat, permanent_changes_start_from_the_buffed_value) {
    unit_stat stat;
    stat.set_origin_attack(100);
    stat.buff_attack(0.5, 1);
    // The 10 goes on top of the buffed 150, and the sum becomes the new origin. Once the buff is
    // restored 160 remains, where adding to the bare origin would leave 110.
    stat.buff_origin(stat_enum::INDEX_ATTACK, 10);
    stat.restore_attack(1);
    EXPECT_EQ(stat.attack(), 160);

    stat.hp = stat.max_hp = 100;
    // The half point is lost, so 100 stays 100. The ratio then adds twice the current value, 100 +
    // 200 = 300, and may pass max_hp, which is not raised.
    stat.buff_origin(stat_enum::INDEX_HP, 0.5);
    stat.buff_origin_ratio(stat_enum::INDEX_HP, 2);
    EXPECT_EQ(stat.hp, 300);
    EXPECT_EQ(stat.max_hp, 100);
    EXPECT_TRUE(stat.buff_origin(stat_enum::INDEX_CRITICAL_DAMAGE, 1));
    EXPECT_FALSE(stat.buff_origin(8, 1));
    EXPECT_FALSE(stat.buff_origin(stat_enum::INDEX_HP, 0));

    stat.buff_origin(stat_enum::INDEX_HP, 1e300);
    EXPECT_GT(stat.hp, 0) << "a damaged item must not wrap the hit points around";
}

TEST(unit_stat, a_cleared_record_reads_neutral_and_takes_nothing) {
    unit_stat stat;
    stat.set_origin_attack(50);
    stat.clear();
    EXPECT_EQ(stat.attack(), 0);
    EXPECT_EQ(stat.skill_cooltime, -1);
    EXPECT_EQ(stat.skill_index, -1);
    EXPECT_EQ(stat.origin_attack_speed(), -1);
    EXPECT_EQ(stat.origin_dodge_ratio(), -1);
    EXPECT_FALSE(stat.buff_attack(0.5, 1));
    EXPECT_FALSE(stat.buff_origin(stat_enum::INDEX_ATTACK, 10));
    EXPECT_FALSE(stat.push_bullet_info(1, 0, 0));
    stat.set_origin_defence(20);
    EXPECT_EQ(stat.defence(), 0);
    EXPECT_FALSE(stat.clone(unit_stat{}));
    // These are written like plain fields, yet the values do not stick after clear(): reads keep
    // giving 0, or -1 for skill_index.
    stat.hp = 40;
    stat.mp -= 1;
    stat.skill_index = 3;
    stat.move_speed = 100;
    EXPECT_EQ(stat.hp, 0);
    EXPECT_EQ(stat.mp, 0);
    EXPECT_EQ(stat.skill_index, -1);
    EXPECT_EQ(stat.move_speed, 0);
    EXPECT_TRUE(stat.bullet_info_vec().empty());
}

TEST(unit_ability_data, a_cleared_table_reads_empty_and_refuses_every_adder) {
    obj::unit_ability_data table;
    EXPECT_TRUE(table.attack_damage_add_ratio_add(0.2));
    EXPECT_TRUE(table.clear());
    EXPECT_EQ(table.attack_damage_add_ratio(), 0);
    EXPECT_FALSE(table.attack_damage_add_ratio_add(0.2));
    EXPECT_FALSE(table.attack_skill_damage_add_ratio_add(0.2));
    EXPECT_FALSE(table.refresh_ability_using_equipment_info(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(table.attack_damage_add_ratio(), 0);
}

TEST(unit_stat, a_clone_keeps_its_own_timed_buffs) {
    unit_stat source, target;
    source.set_origin_attack(200);
    source.buff_defence(1, 2);
    target.buff_attack(0.5, 1);
    target.clone(source);
    // clone() takes the source's origin numbers but not its timed buffs, so id 2 is unknown to the
    // target.
    EXPECT_FALSE(target.restore_defence(2));
    EXPECT_EQ(target.attack_buffs().size(), 1u);
    target.buff_attack(0.5, 3);
    // Ratios are summed before they are applied: 200 * (1 + 0.5 + 0.5) = 400. Compounding them
    // would give 450.
    EXPECT_EQ(target.attack(), 400);
}

class stat_rules : public rules_test {
protected:
    const stat_manager& rules = stat_manager::getInstance();
    const unit_level_manager& curve = unit_level_manager::getInstance();
};

TEST_F(stat_rules, missing_saved_numbers_read_as_zero_and_impossible_shares_are_repaired) {
    stat_data stat{5, 0.05};
    EXPECT_EQ(stat.save(), parse(R"({"i":5,"v":0.05})"));
    stat.load(parse(R"({"i":3})"));
    EXPECT_EQ(stat, (stat_data{3, 0}));
    stat.value(1);
    // True means a repair was made: a share of 1 on stat 3 is cut to 0.25, while 2 on stat 6
    // raises no objection.
    EXPECT_TRUE(stat.check_exception());
    EXPECT_EQ(stat.value(), 0.25);
    EXPECT_FALSE((stat_data{6, 2}).check_exception());

    ability_stat_data ability{19, 0.2, 0.1, 30, 5};
    EXPECT_EQ(ability.save().dump(), R"({"i":19,"p":0.1,"r":0.2,"c":30,"d":5})");
    ability.load(parse(R"({"i":19,"r":"x","d":5})"));
    EXPECT_EQ(ability, (ability_stat_data{19, 0, 0, 0, 5}));
}

TEST_F(stat_rules, only_monsters_grow_past_the_last_level) {
    obj::unit_base_stat base;
    base.base_attack = 10;
    base.lv_inc_attack = 2.5;
    const auto attack = [&](int in_level, int in_unit_type) {
        unit_stat stat;
        rules.refresh_stat(stat, base, in_level, in_unit_type);
        return stat.attack();
    };
    EXPECT_EQ(attack(0, unit_enum::UNIT_TYPE_PET), 10);
    // Level 1 is the base, so level 4 adds three steps: 10 + 2.5 * 3 = 17.5, rounded to 18.
    EXPECT_EQ(attack(4, unit_enum::UNIT_TYPE_PET), 18);
    // A pet stops growing at level 61: 10 + 2.5 * 60 = 160. The monster gets all 69 steps, 182.5,
    // rounded to 183.
    EXPECT_EQ(attack(70, unit_enum::UNIT_TYPE_PET), 160);
    EXPECT_EQ(attack(70, unit_enum::UNIT_TYPE_MONSTER), 183);
}

TEST_F(stat_rules, stats_are_written_for_the_player) {
    EXPECT_EQ(rules.convert_value(stat_enum::INDEX_DODGE_RATIO, 0.0525), 5.3);
    EXPECT_EQ(rules.str_stat(stat_enum::INDEX_CRITICAL_RATIO, 0.05, true), "Critical Rate 5%");
    EXPECT_EQ(rules.str_stat(stat_enum::INDEX_ATTACK, 12.5, false), "13");
    EXPECT_EQ(rules.str_diff_stat({stat_enum::INDEX_ATTACK, 12}, nullptr, -1), "(+12)");
    EXPECT_EQ(rules.str_diff_stat_using_value(stat_enum::INDEX_DODGE_RATIO, -2.5), "(-2.5%)");
    // Here 1.25 becomes 1.2, while the dodge of 5.25 percent above becomes 5.3: the two are not
    // rounded alike.
    EXPECT_EQ(rules.str_attack_speed(1.25), lang_text(lang_enum::ATK_SPEED, "1.2"));
    EXPECT_EQ(rules.str_critical(0.125), lang_text(lang_enum::CRITIAL_RATIO, "13"));
    EXPECT_EQ(rules.str_exp(120, 1152880), "EXP 120/1152880");
    EXPECT_EQ(rules.str_level_name(-1, "Pip"), "");
}

TEST_F(stat_rules, the_level_curve_steps_at_its_thresholds) {
    const auto at = [this](int in_base, double in_inc, double in_exp) {
        const logic::unit_level::unit_level_data data = curve.calc_data(in_base, in_inc, in_exp);
        return std::tuple(data.lv(), data.next_exp(), data.prev_exp());
    };
    EXPECT_EQ(at(100, 10, 99), std::tuple(1, 100.0, 0.0));
    // Level n costs base + inc * n * (n - 1) / 2, here 100, 110, 130, 160, so the thresholds lie
    // at 100, 210, 340 and 500. Reaching a threshold exactly already gives the next level.
    EXPECT_EQ(at(100, 10, 339), std::tuple(3, 340.0, 210.0));
    EXPECT_EQ(at(100, 10, 340), std::tuple(4, 500.0, 340.0));
    EXPECT_EQ(at(20, 32, unit_enum::MAX_EXP), std::tuple(61, 1211460.0, 1152880.0));
    EXPECT_EQ(curve.calc_level(20, 32, unit_enum::MAX_EXP - 1), 60);
    // Progress is measured within level 2: (155 - 100) / (210 - 100) = 0.5.
    EXPECT_EQ(curve.calc_exp_ratio(100, 10, 155), 0.5);
    // Levels that cost nothing could be climbed without end, so such a curve stays at level 1.
    EXPECT_EQ(curve.calc_level(0, 0, 1e300), 1) << "even a flat curve comes to an end";
    EXPECT_EQ(curve.calc_level(-5, -1, 100), 1);
    EXPECT_EQ(curve.calc_level(1, 0, 5000), 5001) << "a rising curve has no level cap";
}

TEST_F(stat_rules, rebirth_pieces_sum_by_stat_up_to_a_hundred_points) {
    const auto piece = [](int in_point) {
        auto made = engine::make<logic::rebirth_piece_use::rebirth_piece_use_info>(0, 0, 0, 0, in_point);
        made->clone_stat({{0, 3}, {0, 4}});
        return made;
    };
    EXPECT_FALSE(obj::unit_rebirth_info{}.stat_add(piece(10), false)) << "not on record, and not forced";
    obj::unit_inventory_data loadout;
    EXPECT_TRUE(loadout.rebirth_piece_add(piece(90)));
    // 90 + 11 would pass 100, so the piece is refused whole; 90 + 10 lands on the limit and fits.
    EXPECT_FALSE(loadout.rebirth_piece_add(piece(11)));
    EXPECT_TRUE(loadout.rebirth_piece_add(piece(10)));
    // Each piece carries 3 and 4 for stat 0, so the two accepted ones merge into a single entry of
    // 14.
    EXPECT_EQ(loadout.rebirth_stat_vec(), (std::vector<stat_data>{{0, 14}}));
}

TEST_F(stat_rules, unit_rows_keep_their_bullets_relative_to_the_body) {
    using bullets = std::vector<obj::unit_bullet_info>;
    const auto& monsters = obj::monster_table::getInstance();
    EXPECT_EQ(monsters.get_data_using_index(0)->base_stat().bullet_info_vec(), bullets{});
    EXPECT_EQ(monsters.get_data_using_index(1)->base_stat().bullet_info_vec(), (bullets{{3, 76, 18}}));
    EXPECT_EQ(obj::pet_table::getInstance().get_data_using_index(1)->base_stat().bullet_info_vec(),
              (bullets{{9, 72, 14}}));

    obj::monster_table::getInstance().load_document(parse(R"([{"i":7,"b_e":20,"l_e":32,"b_a":165,"l_h":40}])"));
    const obj::unit_base_stat& monster = monsters.get_data_using_index(7)->base_stat();
    EXPECT_EQ(std::tuple(monster.base_exp, monster.lv_inc_exp, monster.base_attack, monster.lv_inc_hp),
              std::tuple(0, 0.0, 165, 40.0))
        << "a monster has no experience curve, whatever its row holds";

    obj::monster_table::getInstance().load_document(
        parse(R"([{"i":65,"s_o":5},{"i":20,"s_o":5},{"i":3,"s_o":-1},{"i":4}])"));
    // Row 3 with its order of -1 is left out, and of the two rows that share order 5 just the
    // later one, 20, is listed.
    EXPECT_EQ(monsters.get_boss_index_vec(), (std::vector{20, 4})) << "a row without its order reads 0";
    obj::monster_table::getInstance().load_document(parse("[]"));
    EXPECT_FALSE(monsters.get_boss_index_vec());
    EXPECT_EQ(monsters.last_monster_index(), -1);
}

} // namespace

} // namespace packbound
