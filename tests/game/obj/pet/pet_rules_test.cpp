/*
 * Checks the rules for owned pets outside a fight: table rows, stats, levels, equipment, team and
 * reserve slots, and what survives saving and loading. A test takes pets into the shared managers,
 * changes slots, gear or experience, and reads the result back from the pet, the slot arrays or
 * the recorded events. Stats are refreshed explicitly after a change that comes from elsewhere,
 * such as an emptied slot, another pet's cube or a new game type. Pet indexes double as names
 * here: taking the first pets gives indexes from 0 upwards, and -1 marks an empty slot.
 */
#include "tests/support/loadout_test.h"
#include "tests/support/stat_equality.h"

#include <array>
#include <tuple>

#include "game/logic/ability/ability_enum.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/data/save_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound {

using ability_enum = logic::ability::ability_enum;
using equipment_enum = logic::equipment::equipment_enum;
namespace pet_enum = obj::pet_enum;
namespace stat_enum = obj::stat_enum;
namespace unit_enum = obj::unit_enum;
using logic::equipment::info::equipment_info_manager;
using logic::user::user_data;
using obj::pet_info_manager;
using obj::pet_manager;

namespace {

using obj::pet_slot_change;
using team = pet_info_manager::use_slots;
using reserve = pet_info_manager::sub_use_slots;

class pet_rules : public loadout_test {
protected:
    static pet_info_manager& pets() { return pet_info_manager::getInstance(); }
    // The first three pets taken fill team slots 0 to 2 with their own indexes. Later ones are
    // owned but stand in no slot, so a test that needs a reserve sets it itself.
    static void take_first(int in_count) {
        for (int index = 0; index < in_count; ++index) take_pet(index);
    }
    // Team and reserve changes go into one list in the order they are sent. Call this after the
    // setup, or the setup's own slot changes are recorded as well.
    void record_slot_changes() {
        for (const auto& event : {pet_manager::EVENT_REFRESH_SLOT, pet_manager::EVENT_REFRESH_SUB_SLOT})
            pet_manager::getInstance().add_event_listener(
                event, owner(), [this](pet_slot_change in_change) { changes.push_back(in_change); });
    }

    // An entry reads slot, pet before, pet after: {1, 1, 3} says that slot 1 went from pet 1 to
    // pet 3.
    std::vector<pet_slot_change> changes;
};

TEST_F(pet_rules, a_table_row_keeps_its_attack_points_from_its_body_and_its_ability_only_when_whole) {
    obj::pet_data scarlet;
    EXPECT_FALSE(scarlet.load(engine::json()));
    // The body offset is subtracted from the attack point: 71 - (-1) gives 72 and 16 - 2 gives 14.
    // The second attack has a point but a bullet index of -1, so it is left out and one bullet
    // remains.
    ASSERT_TRUE(scarlet.load(parse(R"({"i":1,"n":"PET_NAME2","b_f":"pet_magician","b_o_x":-1,"b_o_y":2,
        "bu1_i":9,"a1_x":71,"a1_y":16,"bu2_i":-1,"a2_x":5,"a2_y":5,"ab_i":24,"ab_r":0.1,"ab_p":0})")));
    ASSERT_EQ(scarlet.base_stat().bullet_info_vec().size(), 1u);
    EXPECT_EQ(scarlet.base_stat().bullet_info_vec()[0].attack_pos_x(), 72);
    EXPECT_EQ(scarlet.base_stat().bullet_info_vec()[0].attack_pos_y(), 14);
    EXPECT_FALSE(scarlet.ability_data()) << "a chance of 0 makes no ability";
    EXPECT_EQ(scarlet.armature_name_front(), "pet_magician_f");
    EXPECT_EQ(scarlet.file_small_path(), "images/overview_img/pic/pet/small/1.png");

    const auto& table = obj::pet_table::getInstance();
    EXPECT_FALSE(table.get_data_using_index(-1));
    // No row has index 24, which the search answers with -1; the test of taking pets relies on the
    // same gap.
    EXPECT_EQ(table.get_vector_index(24), -1);
    EXPECT_EQ(table.last_pet_index(), obj::pet_enum::INDEX_SKELETON_MASTER);
    // Roen's row is whole, with a chance of 1, so unlike the row above it does yield an ability.
    EXPECT_EQ(table.get_data_using_index(0)->ability_data(),
              (ability{logic::ability::ability_enum::TYPE_DODGE_RATIO_ADD, 0.1, 1, -1, -1}));
}

// The 0.2 is made of 0.1 that Roen has anyway and 0.1 from his ability, which counts only while he
// holds a team slot. Emptying slot 0 and refreshing leaves the first part.
TEST_F(pet_rules, roen_dodges_better_in_the_team) {
    auto& roen = take_pet(pet_enum::INDEX_ROEN, 2e6);
    EXPECT_EQ(roen.level(), 61);
    EXPECT_EQ((std::array{roen.stat().attack(), roen.stat().defence(), roen.stat().max_hp.get()}),
              (std::array{1130, 890, 2600}));
    EXPECT_DOUBLE_EQ(roen.stat().dodge_ratio(), 0.2);
    pets().set_use_pet(0, -1);
    roen.refresh_stat();
    EXPECT_DOUBLE_EQ(roen.stat().dodge_ratio(), 0.1);
}

// Both pets wear the same ring. Scarlet's 125 holds only its flat 15 on top of her own 110, while
// Elly's defence also gets the 0.1 option.
TEST_F(pet_rules, an_accessorys_options_raise_short_range_pets_only) {
    const piece ring{.type = equipment_enum::TYPE_ACCESSORY,
                     .stat = {stat_enum::INDEX_DEFENCE, 15},
                     .option = {ability_enum::TYPE_DEF_ADD, 0.1, 1, -1, -1}};
    auto& elly = take_pet(pet_enum::INDEX_ELLY);
    auto& scarlet = take_pet(pet_enum::INDEX_SCARLET);
    wear(elly, equipment_enum::TYPE_ACCESSORY, ring);
    wear(scarlet, equipment_enum::TYPE_ACCESSORY, ring);
    EXPECT_EQ(elly.stat().defence(), 132);
    EXPECT_EQ(scarlet.stat().defence(), 125);
    // The second accessory slot asks for a level that a newly taken pet does not have, and the
    // refusal names that reason.
    EXPECT_EQ(elly.equip_equipment(equipment_enum::TYPE_ACCESSORY2, add_piece(ring)),
              equipment_enum::EQUIP_RESULT_FAIL_NOT_ENOUGH_LEVEL);
}

TEST_F(pet_rules, an_all_stats_bonus_counts_only_as_a_gain) {
    auto& scarlet = take_pet(pet_enum::INDEX_SCARLET);
    // This has to be a copy, because each refresh below rewrites the pet's own stat.
    const obj::unit_stat plain = scarlet.stat();
    // Every call builds its bonus from nothing, so the two ratios are measured against the same
    // plain stats and do not add up.
    const auto refreshed_with = [&](double in_ratio) {
        obj::unit_ability_data abilities;
        abilities.refresh_ability_internal({ability_enum::TYPE_ALL_STAT_ADD, in_ratio, 1, -1, -1});
        scarlet.refresh_stat(&abilities);
        return std::tuple{scarlet.stat().attack(), scarlet.stat().defence(), scarlet.stat().max_hp};
    };
    // A ratio below 0 is ignored, not applied as a loss. A gain is cut to a whole number: 125
    // raised by 0.5 is 187.5 and counts as 187.
    EXPECT_EQ(refreshed_with(-0.5), std::tuple(plain.attack(), plain.defence(), plain.max_hp));
    EXPECT_EQ(refreshed_with(0.5),
              std::tuple(static_cast<int>(plain.attack() * 1.5), static_cast<int>(plain.defence() * 1.5),
                         static_cast<int>(plain.max_hp * 1.5)));
}

TEST_F(pet_rules, ron_and_mumu_strengthen_the_others_and_mumu_never_attacks) {
    auto& scarlet = take_pet(pet_enum::INDEX_SCARLET);
    auto& mumu = take_pet(pet_enum::INDEX_MUMU);
    // The cube's 50 attack is meant to have no effect on Mumu, whose attack stays 0; its option
    // still reaches the other pets.
    wear_cube(mumu, {stat_enum::INDEX_ATTACK, 50}, {ability_enum::TYPE_HP_ADD_ALL, 0.25, 1, -1, -1});
    wear_cube(take_pet(pet_enum::INDEX_RON), {stat_enum::INDEX_HP, 1},
              {ability_enum::TYPE_DEF_LONG_RANGE_ADD, 0.5, 1, -1, -1});
    EXPECT_EQ(mumu.stat().attack(), 0);
    EXPECT_EQ(mumu.stat().attack_speed(), 9999);

    // Scarlet was taken before the others had their cubes, so she must be refreshed to see them.
    // Mumu's 0.25 turns 520 health into 650, and Ron's 0.5 for long range turns 110 defence into
    // 165.
    scarlet.refresh_stat();
    EXPECT_EQ(scarlet.stat().max_hp, 650);
    EXPECT_EQ(scarlet.stat().defence(), 165);
    // In PvP Mumu's share drops out and the health is back at 520. The game type is read on a
    // refresh, hence the second call.
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    scarlet.refresh_stat();
    EXPECT_EQ(scarlet.stat().max_hp, 520);
}

TEST_F(pet_rules, a_level_costs_the_missing_experience_and_none_is_sold_at_the_cap) {
    auto& purse = user_data::getInstance();
    auto& pet = take_pet(1, 100);
    // One gold short is refused and costs nothing. With the second sum the purse holds 1e7 + 4400,
    // and 1e7 remains: the 88 points from 100 to 188 cost 4400, which is 50 each.
    purse.gold_add(4399, "");
    EXPECT_FALSE(pet_manager::getInstance().level_up(1));
    purse.gold_add(1e7 + 1, "");
    EXPECT_TRUE(pet_manager::getInstance().level_up(1));
    EXPECT_EQ((std::array{pet.prev_exp(), pet.exp(), purse.gold()}), (std::array{100.0, 188.0, 1e7}));

    // At the experience cap the sale is refused although the purse is full, and the gold must stay
    // untouched.
    pet.exp(unit_enum::MAX_EXP);
    EXPECT_FALSE(pet_manager::getInstance().level_up(1));
    EXPECT_EQ(purse.gold(), 1e7);
}

TEST_F(pet_rules, a_pet_is_taken_once_and_morgan_brings_his_equipment) {
    // Eight pets reach as far as the one that brings piece 102. Taking pet 1 again fails because
    // it is owned, and 24 fails because no row has that index.
    take_first(8);
    EXPECT_FALSE(pet_manager::getInstance().take(1));
    EXPECT_FALSE(pet_manager::getInstance().take(24));
    EXPECT_EQ(pets().use_index_data(), (team{0, 1, 2}));
    EXPECT_TRUE(equipment_info_manager::getInstance().is_exist_equipment(102));
}

// Listeners tell one pet's change from a change of all pets by the index alone.
TEST_F(pet_rules, taking_names_the_pet_and_a_reset_of_all_pets_names_none) {
    std::vector<int> refreshed;
    int touches = 0;
    auto& events = pet_manager::getInstance();
    events.add_event_listener(pet_manager::EVENT_REFRESH, owner(),
                              [&refreshed](int in_pet_index) { refreshed.push_back(in_pet_index); });
    events.add_event_listener(pet_manager::EVENT_TOUCH_SKILL, owner(), [&touches](obj::pet::pet*) { ++touches; });
    take_pet(2);
    EXPECT_TRUE(pets().reset());
    EXPECT_EQ(refreshed, (std::vector<int>{2, -1}));
    // With no pet to name, the event is not sent at all, so listeners can count on getting a pet.
    EXPECT_FALSE(events.dispatch_touch_skill(nullptr));
    EXPECT_EQ(touches, 0);
}

TEST_F(pet_rules, a_team_slot_trades_places_with_the_reserve) {
    take_first(3);
    // All three owned pets already stand in the team, so there is nobody to change to.
    EXPECT_FALSE(pets().change_use_pet(0, 1));
    take_pet(3);
    take_pet(4);
    pets().set_sub_use_pet(0, 3);
    // Pet 0 stands in the team, and the reserve does not take a team member.
    EXPECT_FALSE(pets().set_sub_use_pet(1, 0));
    record_slot_changes();
    // Going up from pet 1, pet 2 is passed over as a team member and pet 3 is found in reserve
    // slot 0. The two trade places, and the team's change is told before the reserve's.
    EXPECT_TRUE(pets().change_use_pet(1, 1));
    EXPECT_EQ(changes, (std::vector<pet_slot_change>{{1, 1, 3}, {0, 3, 1}}));

    pets().set_use_pet(0, -1);
    // Slot 0 is empty, so going down from -1 wraps round to the last owned pet. That is 4, which
    // stands in no slot.
    EXPECT_TRUE(pets().change_use_pet(0, -1));
    EXPECT_EQ(pets().use_index_data(), (team{4, 3, 2}));
}

TEST_F(pet_rules, a_reserve_slot_trades_only_with_later_ones) {
    take_first(7);
    for (int slot = 0; slot < 4; ++slot) pets().set_sub_use_pet(slot, 3 + slot);
    record_slot_changes();
    EXPECT_TRUE(pets().change_sub_use_pet(0, 1));
    // Slot 3 is the last one. The pets held by the slots before it are not offered, pets 0 to 2
    // are in the team, and no others are owned, so nothing changes and nothing is told.
    EXPECT_FALSE(pets().change_sub_use_pet(3, 1));
    EXPECT_EQ(changes, (std::vector<pet_slot_change>{{1, 4, 3}, {0, 3, 4}}));
}

// Pets 0 to 2 are in the team, and 3 and 4 sit in earlier reserve slots. An empty slot has no pet
// of its own at which a full round could stop, so the search must end by itself in both
// directions.
TEST_F(pet_rules, cycling_an_empty_slot_without_a_candidate_ends) {
    take_first(5);
    pets().set_sub_use_pet(0, 3);
    pets().set_sub_use_pet(1, 4);
    EXPECT_FALSE(pets().change_sub_use_pet(2, 1));
    EXPECT_FALSE(pets().change_sub_use_pet(2, -1));
}

TEST_F(pet_rules, pets_and_slots_survive_a_restart_and_an_emptied_slot_is_filled_again) {
    take_first(5);
    pets().set_sub_use_pet(2, 4);
    // The emptied slot must come back from the save as -1. Filling it is the work of
    // check_exception_use_index, which puts in pet 1, the lowest owned index that stands in no
    // slot.
    pets().set_use_pet(1, -1);
    pets().add_exp(3, 72, true);
    restart();
    EXPECT_EQ(pets().get_level(3), 3);
    EXPECT_EQ(pets().use_index_data(), (team{0, -1, 2}));
    EXPECT_EQ(pets().sub_use_index_data(), (reserve{-1, -1, 4, -1}));
    pets().check_exception_use_index();
    EXPECT_EQ(pets().use_index_data(), (team{0, 1, 2}));
}

TEST_F(pet_rules, a_damaged_save_loads_what_is_sound) {
    // Of the five pet entries, 1 and 3 load: 2 is null, 30 has no row and x is no number. The key
    // names the pet, so the inner index 9 is ignored. In the team, the second 3 is a repeat, x is
    // no pet and slot 3 does not exist. In the reserve, pet 1 in slot 3 is what remains.
    obj::pet_save_data::getInstance().load_using_obj(parse(R"({
        "i": {"1": {"i": 9, "e": 1e300, "e_i": {"e_a": 77}, "c": 5}, "2": null, "3": {"e": -8}, "30": {}, "x": {}},
        "u": {"0": 3, "1": 3, "2": "x", "3": 1}, "s_u": {"0": "3", "1": 30, "3": 1, "9": 3}})"));
    ASSERT_EQ(pets().data_length(), 2);
    EXPECT_EQ(pets().use_index_data(), (team{3, -1, -1}));
    EXPECT_EQ(pets().sub_use_index_data(), (reserve{-1, -1, -1, 1}));
    // The huge experience of 1e300 ends at level 61 instead of breaking the level search.
    EXPECT_EQ(pets().get_level(1), 61);
    EXPECT_EQ(pets().get_item(3)->exp(), -8) << "a saved experience loads as it stands";
    EXPECT_EQ(pets().get_item(1)->get_inventory_index(equipment_enum::TYPE_ACCESSORY), -1);
    // The cube is not in the bag: the start-up repair takes it off.
    EXPECT_EQ(pets().get_item(1)->cube_index(), 5);
    pets().check_equip_exception();
    EXPECT_EQ(pets().get_item(1)->cube_index(), -1);
}

// The repair gives way to the hero: a shared piece leaves the pet's slot and stays with him. The
// spare weapon is the counter-case, owned but not worn, and must stay on the pet.
TEST_F(pet_rules, a_piece_that_the_hero_wears_too_comes_off_the_pet) {
    wear({equipment_enum::TYPE_ACCESSORY});
    wear({equipment_enum::TYPE_SHIELD});
    const int ring = hero().get_inventory_index(equipment_enum::TYPE_ACCESSORY);
    const int shield = hero().get_inventory_index(equipment_enum::TYPE_SHIELD);
    const int spare = add_piece({equipment_enum::TYPE_WEAPON});
    // A damaged save may put any piece in any of a pet's slots; only what the hero wears comes off.
    const struct {
        const char* key;
        unsigned slot;
        int piece;
        bool comes_off;
    } cases[] = {
        {"e_a2", equipment_enum::TYPE_ACCESSORY2, ring, true},
        {"e_d", equipment_enum::TYPE_SHIELD, shield, true},
        {"e_w", equipment_enum::TYPE_WEAPON, spare, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key);
        auto& pet = take_pet(1, 5000);
        // The piece goes in through the save data, which gets round the checks made when a pet is
        // equipped.
        pet.load(pet.save().set("e_i", engine::json::object({{each.key, each.piece}})));
        // Had the load refused the piece, the slot would already be -1 and the repair would seem
        // to work without doing anything.
        ASSERT_EQ(pet.get_inventory_index(each.slot), each.piece);
        pets().check_equipment_duplicate();
        EXPECT_EQ(pet.get_inventory_index(each.slot), each.comes_off ? -1 : each.piece);
        // A pet can be taken only once, so the pets are reset before the next round takes pet 1
        // again.
        pets().reset();
    }
    EXPECT_TRUE(hero().is_equipped_equipment(ring));
    EXPECT_TRUE(hero().is_equipped_equipment(shield));
}

// The answer says whether there were pets to look at, not whether something was repaired: one
// sound pet is enough for true.
TEST_F(pet_rules, the_start_up_repairs_answer_whether_any_pet_is_owned) {
    EXPECT_FALSE(pets().check_equipment_duplicate());
    EXPECT_FALSE(pets().check_equip_exception());
    EXPECT_FALSE(pets().check_exception_use_index());
    take_first(1);
    EXPECT_TRUE(pets().check_equipment_duplicate());
    EXPECT_TRUE(pets().check_equip_exception());
    EXPECT_TRUE(pets().check_exception_use_index());
    // The slot must be filled here, so that finding it empty below is the work of reset.
    ASSERT_NE(pets().get_use_index(0), -1);
    EXPECT_TRUE(pets().reset());
    EXPECT_EQ(pets().data_length(), 0);
    for (const int pet_index : pets().use_index_data()) EXPECT_EQ(pet_index, -1);
    for (const int pet_index : pets().sub_use_index_data()) EXPECT_EQ(pet_index, -1);
}

} // namespace

} // namespace packbound
