#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/stages/infinite_bridge/info/monster_appear_info.h"
#include "game/stages/infinite_bridge/state/result/result_states.h"
#include "game/stages/infinite_bridge/util/util_rebirth_keeper.h"
#include "tests/support/rules_test.h"

#include <map>

namespace packbound {
namespace {

using logic::infinite_bridge::infinite_bridge_info_manager;
using namespace stages::infinite_bridge;

class floor_rules : public rules_test {
protected:
    static const obj::unit_inventory_data& keeper() {
        return infinite_bridge_info_manager::getInstance().rebirth_keeper_data();
    }
    static int index_of(const engine::ref<obj::unit_inventory_data::equipment_info>& in_piece) {
        return in_piece ? in_piece->equipment_index() : -1;
    }

    monster_appear_info_list lists;
};

TEST_F(floor_rules, a_floors_monsters_grow_by_a_level_every_ten_floors_and_twice_as_fast_beyond_400) {
    const std::pair<int, int> levels[] = {{1, 6},    {10, 6},   {11, 7},   {400, 45},
                                          {401, 47}, {410, 47}, {411, 49}, {1000, 165}};
    for (const auto& [floor, level] : levels) EXPECT_EQ(floor_monster_lv(floor), level) << floor;
    EXPECT_TRUE(compose_wave(lists, 0, 1).empty());
}

TEST_F(floor_rules, every_tenth_floor_ends_with_its_boss_and_from_the_hundredth_a_listed_one_too) {
    const auto is_listed_boss = [&](int in_band, int in_index) {
        const auto& bosses = lists.get_info(in_band)->boss_index_vec();
        return std::find(bosses.begin(), bosses.end(), in_index) != bosses.end();
    };
    for (int attempt = 0; attempt < 40; ++attempt) {
        const auto plain = compose_wave(lists, 10, 2);
        ASSERT_GE(plain.size(), 4u);
        for (int n = 0; n < 4; ++n) EXPECT_EQ(plain[n].type, obj::monster_enum::TYPE_NORMAL);
        EXPECT_LE(plain.size(), 5u);

        const auto tenth = compose_wave(lists, 10, 3);
        EXPECT_EQ(tenth[0].index, obj::monster_enum::INDEX_PET_DARK_VARID);
        EXPECT_EQ(tenth[0].type, obj::monster_enum::TYPE_BOSS);
        EXPECT_EQ(tenth[0].lv, 7);
        EXPECT_EQ(tenth[1].lv, 6);
        EXPECT_FALSE(is_listed_boss(0, tenth[1].index) && tenth[1].lv == 7);

        const auto hundredth = compose_wave(lists, 100, 3);
        EXPECT_EQ(hundredth[0].index, obj::monster_enum::INDEX_PET_DARK_VARID);
        EXPECT_TRUE(is_listed_boss(0, hundredth[1].index));
        EXPECT_EQ(hundredth[1].lv, 16);
        EXPECT_EQ(hundredth[2].lv, 15);
        const std::size_t regulars =
            std::count_if(hundredth.begin(), hundredth.end(), [](const wave_reservation& in_it) {
                return in_it.index != obj::monster_enum::INDEX_MARTIN_MINI && in_it.lv == 15;
            });
        EXPECT_EQ(regulars, 2u);
    }
}

TEST_F(floor_rules, the_keeper_is_dressed_by_the_floor_and_left_empty_below_the_hundredth) {
    const util_rebirth_keeper dresser;
    EXPECT_FALSE(dresser.set_info(99));
    EXPECT_EQ(keeper().lv, -1);

    ASSERT_TRUE(dresser.set_info(100));
    EXPECT_EQ(keeper().lv, 10);
    EXPECT_EQ(keeper().skill_index, -1);
    EXPECT_FALSE(keeper().equipment_info_weapon);
    EXPECT_FALSE(keeper().equipment_info_armor);

    struct dress {
        int floor, lv, skill, weapon, shield, accessory;
    };
    const dress cases[] = {{150, 15, 9, 27, 78, 122},    {151, 16, 9, 38, 91, 128},    {401, 42, 15, 143, 180, 194},
                           {600, 80, 12, 213, 181, 214}, {601, 82, 20, 146, 147, 190}, {2002, 362, 20, 210, 211, 212}};
    for (const dress& expected : cases) {
        SCOPED_TRACE(expected.floor);
        ASSERT_TRUE(dresser.set_info(expected.floor));
        EXPECT_EQ(keeper().lv, expected.lv);
        EXPECT_EQ(keeper().skill_index, expected.skill);
        EXPECT_EQ(index_of(keeper().equipment_info_weapon), expected.weapon);
        EXPECT_EQ(index_of(keeper().equipment_info_shield), expected.shield);
        EXPECT_EQ(index_of(keeper().equipment_info_accessory), expected.accessory);
    }
    EXPECT_EQ(index_of(keeper().equipment_info_armor), 164);
    ASSERT_TRUE(dresser.set_info(601));
    EXPECT_EQ(index_of(keeper().equipment_info_armor), 165);

    std::map<int, int> armours;
    for (int attempt = 0; attempt < 400; ++attempt) {
        dresser.set_info(300);
        ++armours[index_of(keeper().equipment_info_armor)];
    }
    ASSERT_EQ(armours.size(), 4u);
    for (const auto& [armour, count] : armours) EXPECT_GT(count, 60) << armour;
}

// The walk into the result room slows evenly to 100 and covers the room's 1600 and its 430 of depth.
TEST_F(floor_rules, the_walk_into_the_room_starts_fast_enough_to_cover_its_distance) {
    const std::pair<double, double> plans[] = {{4, 915}, {2, 1930}};
    state_go_to_result& walk = state_go_to_result::getInstance();
    for (const auto& [seconds, start] : plans) {
        EXPECT_TRUE(walk.set_velocity(seconds));
        EXPECT_DOUBLE_EQ(walk.velocity(), start) << seconds;
    }
}

} // namespace
} // namespace packbound
