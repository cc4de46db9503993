/*
 * Checks the numbers the hero fights with and what a level costs. A case dresses the saved hero
 * with equipment, pets, cubes or experience, has hero_manager compose the stats anew and compares
 * attack, defence, hit points and mana. The duel has a loadout of its own, which is composed
 * through the same manager and also shown by the duel editor's panel. The last case buys levels
 * with gold and follows the purse.
 */
#include "tests/support/loadout_test.h"

#include <array>

#include "engine/runtime/numbers.h"
#include "engine/vexel/text_field.h"
#include "game/contents/character_manage_pvp/hero_stat/hero_stat.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popup/vexel/popup_enums.h"

namespace packbound {

using ability_enum = logic::ability::ability_enum;
using equipment_enum = logic::equipment::equipment_enum;
namespace pet_enum = obj::pet_enum;
namespace stat_enum = obj::stat_enum;
namespace unit_enum = obj::unit_enum;
using logic::equipment::info::equipment_info_manager;
using logic::user::user_data;
using obj::hero_manager;
using obj::pet_info_manager;

namespace {

class hero_stats : public loadout_test {
protected:
    // Composes the stats from the current loadout and returns attack, defence, hit points and mana
    // in that order. The refresh has to come first, as the manager's stat would otherwise still
    // show the previous loadout.
    std::array<int, 4> composed(bool in_is_pvp = false) {
        EXPECT_TRUE(manager.refresh_stat(nullptr, in_is_pvp));
        return {manager.stat().attack(), manager.stat().defence(), manager.stat().max_hp, manager.stat().max_mp};
    }

    hero_manager& manager = hero_manager::getInstance();
    user_data& purse = user_data::getInstance();
};

TEST_F(hero_stats, grow_with_the_level) {
    hero().exp(4020);
    // Both rows fit a gain of 14 attack, 11 defence and 40 hit points per level over the starting
    // 165, 125 and 780: nine levels here and sixty below. Mana stays at 100.
    EXPECT_EQ(composed(), (std::array{291, 224, 1140, 100}));
    hero().exp(2e6);
    EXPECT_EQ(composed(), (std::array{1005, 785, 3180, 100}));
    // The level stops at 61 however large the experience is.
    EXPECT_EQ(manager.calc_level(1e300), 61);
}

TEST_F(hero_stats, shares_multiply_the_flat_bonuses) {
    wear({.type = equipment_enum::TYPE_WEAPON,
          .stat = {stat_enum::INDEX_ATTACK, 35},
          .option = {ability_enum::TYPE_ATK_ADD_ALL, 0.5, 1, -1, -1}});
    wear({.type = equipment_enum::TYPE_ARMOR, .stat = {stat_enum::INDEX_HP, 220}});
    take_pet(pet_enum::INDEX_UNDERTAKER);
    const int mana = engine::to_int(
        obj::pet_table::getInstance().get_data_using_index(pet_enum::INDEX_UNDERTAKER)->ability_data()->ratio());
    // Flat bonuses are added before the shares multiply: (165 + 35) * 1.5 = 300, where sharing
    // first would give about 282. The hit points go the same way, 780 + 220 = 1000 taken to 1300.
    // The pet adds its ratio to the mana as a whole number.
    EXPECT_EQ(composed(), (std::array{300, 125, 1300, 100 + mana}));
}

TEST_F(hero_stats, a_pets_cube_rewards_only_the_whole_set) {
    wear_cube(take_pet(pet_enum::INDEX_ELLY), {stat_enum::INDEX_HP, 1},
              {ability_enum::TYPE_VARID_ATK_ADD_WHEN_LAVA_4SET, 1, 1, -1, -1});
    // Three pieces of the set leave the attack at its plain 165. The fourth brings the cube's full
    // share of 1, which doubles it to 330.
    wear_set(equipment_enum::SET_INDEX_LAVA, 3);
    EXPECT_EQ(composed()[0], 165);
    wear_set(equipment_enum::SET_INDEX_LAVA, 4);
    EXPECT_EQ(composed()[0], 330);
    // The set is still worn, but with the pet out of its slot the cube no longer counts.
    pet_info_manager::getInstance().set_use_pet(0, -1);
    EXPECT_EQ(composed()[0], 165);
}

TEST_F(hero_stats, the_duel_uses_its_own_loadout_without_pets_and_triples_the_hit_points) {
    wear({.type = equipment_enum::TYPE_WEAPON, .stat = {stat_enum::INDEX_ATTACK, 35}});
    take_pet(pet_enum::INDEX_UNDERTAKER);
    // This piece goes into the inventory without being worn, and its index is used to place it in
    // the duel's loadout.
    const int armor = add_piece({.type = equipment_enum::TYPE_ARMOR, .stat = {stat_enum::INDEX_HP, 20}});
    hero().pvp_data().set_equipment(equipment_enum::TYPE_ARMOR,
                                    equipment_info_manager::getInstance().get_item_using_inventory_index(armor));
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    // The regular weapon's 35 and the pet's mana are left out, while the duel's armor counts
    // before the tripling: (780 + 20) * 3 = 2400.
    EXPECT_EQ(composed(true), (std::array{165, 125, 2400, 100}));
}

// The duel editor's panel is its own, not the character screen's, and sums the duel's loadout.
static_assert(
    !std::is_base_of_v<contents::character_manage::hero_stat::stat, contents::character_manage_pvp::hero_stat::stat>);

TEST_F(hero_stats, the_duel_panel_shows_the_duel_loadout_and_keeps_its_texts_without_a_costume) {
    wear({.type = equipment_enum::TYPE_WEAPON, .stat = {stat_enum::INDEX_ATTACK, 35}});
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    auto panel = engine::make<contents::character_manage_pvp::hero_stat::stat>(nullptr);
    // Collects the panel's direct text children in display order, so the positions used below
    // depend on the order in which the panel adds them.
    const auto texts = [&panel] {
        std::vector<std::string> shown;
        for (const auto& child : panel->children())
            if (const auto* text = dynamic_cast<const engine::text_field*>(child.get())) shown.push_back(text->text());
        return shown;
    };
    const auto* row = obj::outfit::current_row();
    ASSERT_NE(row, nullptr);
    // Without a costume row the panel refuses to refresh.
    EXPECT_FALSE(panel->refresh(nullptr));
    ASSERT_TRUE(panel->refresh(row));
    const std::vector<std::string> shown = texts();
    // The count is asserted because the checks below read fixed positions.
    ASSERT_EQ(shown.size(), 7U);
    // The regular weapon does not count; the hit points are taken three times.
    EXPECT_EQ(shown[1], "HP 2340");
    EXPECT_EQ(shown[3], "ATK 165");

    // Once the costume data is reset, a refresh still answers true but must leave all seven texts
    // as they were.
    logic::dress::full_set::full_set_info_manager::getInstance().reset();
    hero_manager::getInstance().level_up();
    EXPECT_TRUE(panel->refresh(row));
    EXPECT_EQ(texts(), shown);
}

TEST_F(hero_stats, a_bought_level_costs_the_missing_experience_and_none_is_sold_at_the_cap) {
    hero().exp(71);
    // At 71 experience the next level costs 50. With 49 the purchase fails, opens the popup and
    // takes nothing: one more gold then pays for it exactly and leaves 0.
    purse.gold_add(49, "");
    EXPECT_FALSE(manager.level_up());
    EXPECT_TRUE(did_open(popup_enums::POPUP_COMMON));
    purse.gold_add(1, "");
    EXPECT_TRUE(manager.level_up());
    EXPECT_EQ(manager.level(), 3);
    EXPECT_EQ(purse.gold(), 0);

    hero().exp(unit_enum::MAX_EXP);
    purse.gold_add(1e7, "");
    // At the cap the purchase is refused although the purse could pay, and the gold stays
    // untouched.
    EXPECT_FALSE(manager.level_up());
    EXPECT_EQ(purse.gold(), 1e7);
}

} // namespace

} // namespace packbound
