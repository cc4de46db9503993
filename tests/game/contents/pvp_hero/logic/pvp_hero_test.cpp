/*
 * Checks the duel manager through its singleton: building the player's loadout, keeping the score,
 * opening its popup and working out a duellist's stats. The fixture supplies the hero and the
 * gear, and the cases read the resulting loadout back through the hero. Stats depend on the game
 * type held by the game manager, so the case that changes it also sets it back.
 */
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/skill/skill_enum.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popups/common/common_popup.h"
#include "tests/support/gear_test.h"

namespace packbound::testing_gear {

namespace {

using logic::pvp_hero::pvp_hero_manager;
using duel_rules = gear_test;

auto& duel() { return pvp_hero_manager::getInstance(); }
// Asks the hero again on each call, so no reference is held across a restart.
obj::unit_inventory_data& my_loadout() { return hero().pvp_data(); }

TEST_F(duel_rules, the_duel_loadout_follows_what_the_hero_wears_without_the_dragon_fire) {
    constexpr int PLAIN_WEAPON = 1;
    const int weapon = add_piece(PLAIN_WEAPON);
    ASSERT_TRUE(gear().set_equip(equipment_enum::TYPE_WEAPON, UNIT_TYPE_HERO, 0, weapon, true, false));
    hero().equip_skill(0, logic::skill::skill_enum::INDEX_DRAGON_FIRE_VARID);
    int announced = 0;
    duel().add_event_listener(pvp_hero_manager::EVENT_MY_SET_COMPLETE, owner(), [&] { ++announced; });

    ASSERT_TRUE(duel().set_default_my_data());
    // -1 stands for no skill: the dragon fire equipped above is left out of the duel.
    EXPECT_EQ(my_loadout().skill_index, -1);
    EXPECT_EQ(my_loadout().get_equipment_info(equipment_enum::TYPE_WEAPON), piece_at(weapon));
    EXPECT_EQ(my_loadout().get_equipment_info(equipment_enum::TYPE_SHIELD), nullptr);
    EXPECT_EQ(my_loadout().lv, obj::hero_manager::getInstance().level());

    // Elements 0 and 1 are not read; an index that names nothing empties the slot.
    ASSERT_TRUE(duel().set_my_data({7, 7, -1, -1, weapon, 999, logic::skill::skill_enum::INDEX_DRAGON_FIRE_VARID}));
    // The weapon's index now stands only at element 4, so the same piece leaves the weapon slot
    // and fills the accessory slot, although it is a weapon.
    EXPECT_EQ(my_loadout().get_equipment_info(equipment_enum::TYPE_WEAPON), nullptr);
    EXPECT_EQ(my_loadout().get_equipment_info(equipment_enum::TYPE_ACCESSORY), piece_at(weapon));
    EXPECT_EQ(my_loadout().skill_index, -1);
    EXPECT_FALSE(duel().set_my_data({1, 2, 3}));
    // The refused list of three elements announces nothing, so the count stays at 2.
    EXPECT_EQ(announced, 2);
}

TEST_F(duel_rules, records_names_and_the_entry_level) {
    EXPECT_TRUE(duel().set_win());
    EXPECT_TRUE(duel().set_win());
    EXPECT_TRUE(duel().set_lose());
    EXPECT_EQ(my_loadout().pvp_ranking_data().win, 2);
    EXPECT_EQ(my_loadout().pvp_ranking_data().lose, 1);
    restart();
    EXPECT_EQ(hero().pvp_data().pvp_ranking_data().win, 0); // the duel record is never saved

    duel().enemy_name("");
    EXPECT_EQ(duel().enemy_name(), "zu");
    // An empty button list is refused and opens nothing; a single button is enough.
    EXPECT_FALSE(duel().show_common_popup("?", "", false, {}));
    EXPECT_FALSE(did_open(popup_enums::POPUP_PVP_HERO_COMMON));
    EXPECT_TRUE(duel().show_common_popup("?", "", false, {{common_popup::BTN_CONFIRM, {}, ""}}));
    EXPECT_TRUE(did_open(popup_enums::POPUP_PVP_HERO_COMMON));
}

TEST_F(duel_rules, a_duellist_has_three_times_the_hit_points_and_no_more_than_level_61_gives) {
    obj::unit_inventory_data loadout;
    loadout.lv = 61;
    const auto at_61 = duel().make_enemy_stat(&loadout, nullptr);
    loadout.lv = 70;
    const auto at_70 = duel().make_enemy_stat(&loadout, nullptr);
    ASSERT_TRUE(at_61 && at_70);
    EXPECT_EQ(at_70->attack(), at_61->attack());
    EXPECT_EQ(at_70->hp, at_61->hp);
    // The type is set back before the next assertion, because a failed ASSERT leaves the test at
    // once and would skip the reset.
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    const auto in_duel = duel().make_enemy_stat(&loadout, nullptr);
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_NORMAL);
    ASSERT_TRUE(in_duel);
    // The loadout is still at level 70, so this covers cap and factor together: 1000 hit points at
    // level 61 would mean 3000 here.
    EXPECT_EQ(in_duel->hp, 3 * at_61->hp);
    EXPECT_FALSE(duel().make_enemy_stat(nullptr, nullptr));
}

} // namespace

} // namespace packbound::testing_gear
