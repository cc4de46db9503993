/*
 * Exercises the hero's dress sets, skill slots and rebirth pieces through their singleton
 * managers, then reads back what those managers hold. Table cases replace a shared table with a
 * short document, and record cases load JSON straight into a manager. Where a result has to
 * outlive the session, restart() stands between the change and the check. Cases about
 * announcements register listeners first and compare the list those listeners fill, so the order
 * of events counts as much as the final state.
 */
#include <gmock/gmock.h>

#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/dress/local_data.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/rebirth_piece/data/save_data.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_manager.h"
#include "game/logic/rebirth_piece_use/data/save_data.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "tests/support/gear_test.h"

namespace packbound::testing_gear {

namespace {

using namespace logic::rebirth_piece;
using hero_record = gear_test;

auto& sets() { return logic::dress::full_set::full_set_info_manager::getInstance(); }

TEST_F(hero_record, rows_derive_the_attack_point_and_skip_empty_dress_columns) {
    const auto& set = logic::dress::full_set::data::local_data::getInstance().data().at(0);
    EXPECT_EQ((std::array{set.attack_pos_x(), set.attack_pos_y()}), (std::array{-30.0, -38.0}));
    // Every element of the set table is a row: a null one fails the reading, the rows before it stay.
    auto& full_sets = logic::dress::full_set::data::local_data::getInstance();
    EXPECT_FALSE(full_sets.load_document(parse(R"([{"i": 0, "f": "hero"}, null, {"i": 1}])")));
    // One row survives, with index 0, and max_index() reads 1: it is one past the highest row
    // here, not that row's own index.
    EXPECT_EQ(full_sets.max_index(), 1);

    auto& dresses = logic::dress::local_data::getInstance();
    // Of the three bone and texture pairs only 2 with "y" is kept: the first has "-" for its
    // texture and the second a bone of -1. The shown bones drop their -1 in the same way, which
    // leaves 13 and 14.
    dresses.load_document(parse(
        R"([null, {"i": 7, "b1": 3, "t1": "-", "b2": -1, "t2": "x", "b3": 2, "t3": "y", "sb1": 13, "sb2": -1, "sb3": 14}])"));
    // The 0 finds the row whose "i" is 7, so this lookup goes by place among the rows kept, and
    // the leading null takes no place.
    const auto* dress = dresses.get_data_using_index(0);
    ASSERT_EQ(dress->tex_data_vec().size(), 1u);
    EXPECT_TRUE(dress->has_texture(2));
    EXPECT_EQ(dress->show_bone_type_vec(), (std::vector{13, 14}));
}

TEST_F(hero_record, high_grades_come_off_below_level_51) {
    // 667400 is the first exp of level 51, so the piece may stay on at exactly this value and has
    // to come off one point lower.
    sets().add_exp(0, 667400, 0, false);
    ASSERT_TRUE(gear().set_equip(equipment_enum::TYPE_WEAPON, UNIT_TYPE_HERO, 0,
                                 add_piece(equipment_enum::INDEX_WEAPON_BLOOD), true, false));
    sets().check_equip_exception();
    // The 0 is a bag index: the piece added above is the first in an empty bag.
    EXPECT_TRUE(gear().is_equipped(0));
    sets().add_exp(0, -1, 0, false);
    sets().check_equip_exception();
    // The removal is read only after a restart, so it must have reached the save and not just the
    // running managers.
    restart();
    EXPECT_FALSE(gear().is_equipped(0));

    // A worn piece whose row the table no longer has stays on, rather than ending the game's entry.
    sets().add_exp(0, 1, 0, false);
    const int unknown = add_piece(equipment_enum::INDEX_WEAPON_BLOOD);
    ASSERT_TRUE(gear().set_equip(equipment_enum::TYPE_WEAPON, UNIT_TYPE_HERO, 0, unknown, true, false));
    auto* const piece =
        logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(unknown);
    // Loading the piece's own record with another "e_i" leaves it worn under the same bag index
    // while its table row is gone.
    piece->load(piece->save().set("e_i", 99999));
    ASSERT_EQ(piece->data(), nullptr);
    sets().add_exp(0, -1, 0, false);
    // The hero is one point short of level 51 again, as in the case above, so the missing row is
    // all that keeps this piece on.
    EXPECT_TRUE(sets().check_equip_exception());
    EXPECT_EQ(hero().get_inventory_index(equipment_enum::TYPE_WEAPON), unknown);
}

TEST_F(hero_record, a_saved_set_loads_as_written) {
    // Above the cap and with a skill the table does not know: loading checks neither; the next gain caps.
    const auto set = engine::make<logic::dress::full_set::full_set_info>(0);
    ASSERT_TRUE(set->load(parse(R"({"i": 0, "e": 1152900, "e_s1": 9, "e_s2": 999, "e_s3": -1, "e_i": {}})")));
    EXPECT_EQ(set->exp(), 1152900);
    // Loading sets the previous exp along with the current one, so a freshly read set does not
    // look as if it had just gained exp.
    EXPECT_EQ(set->prev_exp(), 1152900);
    // Slots count from 0 and the saved keys from 1, so slot 1 reads "e_s2".
    EXPECT_EQ(set->get_skill_index(1), 999);
    // The setter clamps whatever it is given: 1152900 + 1 becomes 1152880, so a gain can lower a
    // value that was loaded above the cap.
    set->exp(set->exp() + 1);
    EXPECT_EQ(set->exp(), 1152880);

    // A missing list leaves the sets as they were; any other that is no object holds no set.
    ASSERT_GT(sets().item_length(), 0);
    EXPECT_FALSE(sets().load(engine::json()));
    EXPECT_GT(sets().item_length(), 0);
    EXPECT_TRUE(sets().load(parse("[1]")));
    EXPECT_EQ(sets().item_length(), 0);
}

TEST_F(hero_record, a_skill_sits_in_one_slot_only) {
    sets().add_normal();
    const int basic = hero().get_skill_index(0);
    // The skill already sits in slot 0, so slot 1 refuses it instead of moving it over.
    EXPECT_FALSE(hero().equip_skill(1, basic));
    EXPECT_FALSE(hero().equip_skill(1, 37)); // above the hero's level
    // The skill is taken out by its own index, not by its slot; slot 0 is then the first free one
    // again.
    EXPECT_TRUE(hero().unequip_skill_using_skill_index(basic));
    EXPECT_EQ(hero().find_proper_slot_index(), 0);
}

TEST_F(hero_record, rebirth_stats_are_rebuilt_after_a_restart_and_given_back_for_ruby) {
    constexpr int PET = obj::pet_enum::INDEX_ROEN;
    obj::pet_manager::getInstance().take(PET);
    // A piece is built with index -1 and gets its real one in add(), so index() may be read only
    // after that call. Each piece carries 3 points and 12 attack.
    const auto use = [](int in_unit_type, int in_unit) {
        const auto piece = engine::make<rebirth_piece_info>(-1, rebirth_piece_enum::TYPE_ATK, 3);
        piece->push_stat(obj::stat_enum::INDEX_ATTACK, 12);
        rebirth_piece_info_manager::getInstance().add(piece);
        return rebirth_piece_manager::getInstance().use_piece(piece->index(), in_unit_type, in_unit);
    };
    auto& stats = obj::hero_manager::getInstance();
    // The stats are computed afresh before the attack is noted, so the later difference comes from
    // the pieces alone.
    stats.refresh_stat(nullptr, false);
    const int attack = stats.stat().attack();
    ASSERT_TRUE(use(UNIT_TYPE_HERO, 0) && use(UNIT_TYPE_PET, PET) && use(UNIT_TYPE_HERO, 0));
    // Two of the three pieces went to the hero, 2 * 12 = 24; the pet's piece must not show in the
    // hero's attack.
    EXPECT_EQ(stats.stat().attack(), attack + 24);

    restart();
    auto& rebirth = rebirth_piece_manager::getInstance();
    rebirth.refresh_use_piece();
    // The second call shows that a refresh rebuilds the totals and does not add to them: the
    // points below stay at 2 * 3 = 6 and do not become 12.
    rebirth.refresh_use_piece();
    EXPECT_FALSE(rebirth.reset_piece(UNIT_TYPE_HERO, 0));
    EXPECT_EQ(hero().rebirth_point(), 6);

    purse().ruby_add(120, "");
    // The reset gives back what this one unit used: the hero drops to 0 points and his two pieces
    // return to the bag as 0 and 1, while the pet keeps its 3 points and its piece stays used.
    EXPECT_TRUE(rebirth.reset_piece(UNIT_TYPE_HERO, 0));
    EXPECT_EQ(hero().rebirth_point(), 0);
    EXPECT_EQ(pets().get_item(PET)->rebirth_point(), 3);
    EXPECT_EQ(
        rebirth_piece_info_manager::getInstance().save_info(),
        parse(
            R"({"0": {"i": 0, "t": 0, "p": 3, "s": {"0": {"i": 0, "v": 12}}}, "1": {"i": 1, "t": 0, "p": 3, "s": {"0": {"i": 0, "v": 12}}}})"));
}

TEST_F(hero_record, a_used_piece_leaves_the_bag_before_its_unit_hears_and_stays_used_when_the_unit_refuses_it) {
    auto& owned = rebirth_piece_info_manager::getInstance();
    auto& used = logic::rebirth_piece_use::rebirth_piece_use_info_manager::getInstance();
    auto& rebirth = rebirth_piece_manager::getInstance();
    // Both listeners write to one list, which is what makes the order between the two managers
    // visible.
    std::vector<std::string> heard;
    owned.add_event_listener(rebirth_piece_info_manager::EVENT_REFRESH, {owner(), [&] { heard.push_back("bag"); }});
    rebirth.add_event_listener(
        rebirth_piece_manager::EVENT_REBIRTH_PIECE_USE,
        {owner(), [&](int in_type, int in_index, logic::rebirth_piece_use::rebirth_piece_use_info* in_record) {
             heard.push_back("use " + std::to_string(in_type) + "/" + std::to_string(in_index) + " point " +
                             std::to_string(in_record->point()));
         }});
    const auto add_piece = [&owned] {
        const auto piece = engine::make<rebirth_piece_info>(-1, rebirth_piece_enum::TYPE_ATK, 4);
        piece->push_stat(obj::stat_enum::INDEX_ATTACK, 5);
        owned.add(piece);
        return piece->index();
    };

    EXPECT_FALSE(rebirth.use_piece(99, UNIT_TYPE_HERO, 0)) << "no such piece";
    EXPECT_TRUE(used.item_vec().empty());

    ASSERT_TRUE(rebirth.use_piece(add_piece(), UNIT_TYPE_HERO, 0));
    // Adding and using the piece together bring a single "bag" entry, and it stands before the
    // unit's own.
    EXPECT_THAT(heard, ::testing::ElementsAre("bag", "use 0/0 point 4"));
    EXPECT_EQ(hero().rebirth_point(), 4);

    // A pet that is not owned refuses the record: the piece has still moved to the used list, unannounced.
    heard.clear();
    const int piece = add_piece();
    EXPECT_FALSE(rebirth.use_piece(piece, UNIT_TYPE_PET, obj::pet_enum::INDEX_ROEN));
    EXPECT_THAT(heard, ::testing::ElementsAre("bag"));
    EXPECT_EQ(owned.get_info_using_index(piece), nullptr);
    // The first record is the hero's from above and the second the pet's, kept although the pet
    // refused it.
    ASSERT_EQ(used.item_vec().size(), 2u);
    EXPECT_EQ(used.item_vec().back()->unit_type(), UNIT_TYPE_PET);
}

TEST_F(hero_record, an_owned_piece_lists_its_lines_by_stat_while_a_used_one_keeps_their_stored_order) {
    // A dual piece of mp and attack, stored with its mp line first.
    const auto record = parse(R"({"i": {"0": {"i": 0, "t": 3, "p": 2, "u_t": 0, "u_i": 0,
                                              "s": {"0": {"i": 7, "v": 5}, "1": {"i": 0, "v": 9}}}}})");
    const auto first_stats = [](const auto& in_pieces) {
        std::vector<int> stats;
        for (const obj::stat_data& stat : in_pieces.item_vec().at(0)->stat_vec()) stats.push_back(stat.index());
        return stats;
    };
    // Both save stores get the very same record, so a difference in the order of lines can only
    // come from the managers that read it.
    logic::rebirth_piece::data::save_data::getInstance().set_info(record);
    logic::rebirth_piece_use::data::save_data::getInstance().set_info(record);
    EXPECT_EQ(first_stats(rebirth_piece_info_manager::getInstance()), (std::vector{0, 7}));
    EXPECT_EQ(first_stats(logic::rebirth_piece_use::rebirth_piece_use_info_manager::getInstance()),
              (std::vector{7, 0}));
}

TEST_F(hero_record, only_the_set_in_use_is_announced_and_the_owned_sets_wrap_around) {
    auto& manager = logic::dress::full_set::full_set_manager::getInstance();
    std::vector<int> refreshes;
    manager.add_event_listener(logic::dress::full_set::full_set_manager::EVENT_REFRESH,
                               {owner(), [&](int in_index) { refreshes.push_back(in_index); }});
    // With the hero's set alone there is no other set to go to.
    EXPECT_EQ(manager.get_next_using_full_set_index(0, 1), -1);
    EXPECT_FALSE(manager.change_use(1));
    EXPECT_FALSE(manager.change_use(-1));

    sets().add_item(1, false);
    sets().add_item(2, false);
    // The set in use and a set past the last kind are refused, even when owned, and nothing is announced.
    EXPECT_FALSE(manager.set_current_full_set(0, true, true, false));
    EXPECT_FALSE(manager.set_current_full_set(1, true, true, false));
    EXPECT_EQ(manager.current_full_set_index(), 0U);
    EXPECT_TRUE(refreshes.empty());

    EXPECT_TRUE(manager.dispatch_refresh(0));
    EXPECT_FALSE(manager.dispatch_refresh(1));
    // A second argument of false lifts the limit to the set in use, so set 1 is announced too.
    EXPECT_TRUE(manager.dispatch_refresh(1, false));
    EXPECT_THAT(refreshes, ::testing::ElementsAre(0, 1));

    // With sets 0, 1 and 2 owned, a step past the end goes to the first set and a step below zero
    // to the last. It is no modulus: 1 by -3 gives 2, where counting round in threes would give 1.
    // Starting from a set that is not owned gives -1.
    const struct {
        int from, offset, next;
    } steps[] = {{0, -1, 2}, {0, 1, 1}, {2, 1, 0}, {1, -1, 0}, {1, -3, 2}, {7, 1, -1}};
    for (const auto& step : steps)
        EXPECT_EQ(manager.get_next_using_full_set_index(step.from, step.offset), step.next)
            << step.from << " by " << step.offset;
    // The arrow answers true even though the set it finds is refused.
    EXPECT_TRUE(manager.change_use(1));
    EXPECT_EQ(manager.current_full_set_index(), 0U);
}

} // namespace

} // namespace packbound::testing_gear
