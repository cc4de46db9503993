/*
 * Checks the rules by which a floor of the infinite bridge dresses its keeper, times the walk to
 * the result room and fills its store of rewards. The floor number drives nearly all of it: the
 * keeper's dresser takes it as an argument, while the reward code reads it from the
 * infinite_bridge_info_manager singleton, where it must be set before a roll. The dressed keeper
 * is read back from that same singleton, so a check sees whatever the last set_info left there.
 * Reward rows come from small JSON tables in the tests, and the random engine is seeded before
 * rewards are tallied.
 */
#include "engine/runtime/random.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/reward_data/local_data.h"
#include "game/logic/stat_obj/stat_obj_enum.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/stages/infinite_bridge/game_data.h"
#include "game/stages/infinite_bridge/state/result/result_states.h"
#include "game/stages/infinite_bridge/util/util_rebirth_keeper.h"
#include "game/stages/infinite_bridge/util/util_reward_make.h"
#include "tests/support/rules_test.h"

#include <algorithm>
#include <map>

namespace packbound {
namespace {

using logic::infinite_bridge::infinite_bridge_info_manager;
using namespace stages::infinite_bridge;

class floor_rules : public rules_test {
protected:
    // The dresser's set_info answers only whether the floor dresses a keeper; the dress itself
    // lands in the manager and is read from there.
    static const obj::unit_inventory_data& keeper() {
        return infinite_bridge_info_manager::getInstance().rebirth_keeper_data();
    }
    // An empty slot reads as -1, so a missing piece shows up as a failed comparison instead of a
    // null dereference.
    static int index_of(const engine::ref<obj::unit_inventory_data::equipment_info>& in_piece) {
        return in_piece ? in_piece->equipment_index() : -1;
    }
};

TEST_F(floor_rules, the_keeper_is_dressed_by_the_floor_and_left_empty_below_the_hundredth) {
    const util_rebirth_keeper dresser;
    EXPECT_FALSE(dresser.set_info(99));
    EXPECT_EQ(keeper().lv, -1);

    // Floor 100 is the first that dresses the keeper, yet it brings neither skill, weapon nor
    // armor; the slots are checked here, before later floors fill them.
    ASSERT_TRUE(dresser.set_info(100));
    EXPECT_EQ(keeper().lv, 10);
    EXPECT_EQ(keeper().skill_index, -1);
    EXPECT_FALSE(keeper().equipment_info_weapon);
    EXPECT_FALSE(keeper().equipment_info_armor);

    struct dress {
        int floor, lv, skill, weapon, shield, accessory;
    };
    // Neighbouring floors pin the edges of the bands: from 150 to 151 the skill stays 9 while the
    // weapon goes from 27 to 38, and from 600 to 601 both skill and weapon change.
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
    // This still reads the dress of floor 2002, the last case of the loop, so adding a case after
    // it changes what is checked here.
    EXPECT_EQ(index_of(keeper().equipment_info_armor), 164);
    ASSERT_TRUE(dresser.set_info(601));
    EXPECT_EQ(index_of(keeper().equipment_info_armor), 165);

    // On floor 300 the armor is drawn by chance from four pieces. An even share of 400 draws would
    // be 100 each, so the bound of 60 leaves room for scatter but catches a piece that is rarely
    // drawn.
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
    // With even slowing, distance is the mean speed times the time: (915 + 100) / 2 * 4 = 2030 and
    // (1930 + 100) / 2 * 2 = 2030, which is 1600 + 430. As the end speed is fixed, half the time
    // needs more than twice the start speed.
    const std::pair<double, double> plans[] = {{4, 915}, {2, 1930}};
    state_go_to_result& walk = state_go_to_result::getInstance();
    for (const auto& [seconds, start] : plans) {
        EXPECT_TRUE(walk.set_velocity(seconds));
        EXPECT_DOUBLE_EQ(walk.velocity(), start) << seconds;
    }
}

// A floor's store is drawn from its difficulty's row: gold within the row's band, one of the three battle items, and
// nothing at all from a row of rubies, however often it draws.
TEST_F(floor_rules, a_floors_store_draws_from_its_difficultys_row_and_only_appends) {
    logic::infinite_bridge::reward_data::local_data table;
    // The idx is the difficulty a row serves: floor 249 draws from row 0, floor 250 from row 1 and
    // floor 500 from row 2.
    ASSERT_TRUE(table.load_document(parse(R"([{"idx": 0, "g": 0, "e": 0, "g_g": 1},
                                               {"idx": 1, "g": 0, "e": 0, "i": 1},
                                               {"idx": 2, "g": 0, "e": 0, "g_r": 1}])")));
    const util_reward_make maker;
    // Either pointer may be null; the call then answers false.
    EXPECT_FALSE(maker.set_info(nullptr, &table));
    std::vector<obj::reward_data> store;
    EXPECT_FALSE(maker.set_info(&store, nullptr));

    engine::seed_random(7);
    // This reward stands in the store before each roll. Finding its value of 5 still at the front
    // shows that the maker appends and does not clear or overwrite.
    const obj::reward_data kept{obj::reward_enum::TYPE_GOLD_BOX, 0, 5, 1};
    struct row_case {
        int floor;
        unsigned type;
        int low;
        int high;
    };
    // Gold amounts are values; items are indexes.
    const row_case cases[] = {{249, obj::reward_enum::TYPE_GOLD_BOX, 300, 700},
                              {250, obj::reward_enum::TYPE_ITEM, 0, 3}};
    for (const row_case& each : cases) {
        infinite_bridge_info_manager::getInstance().current_stage(each.floor);
        std::map<int, int> counts;
        int filled = 0;
        for (int run = 0; run < 400; ++run) {
            store.assign(1, kept);
            const bool rolled = maker.set_info(&store, &table);
            // In these two rows a draw that is made also succeeds, so the answer matches whether
            // the store grew. The ruby row further down breaks that link.
            ASSERT_EQ(rolled, store.size() > 1) << each.floor;
            // The kept reward plus at most two drawn ones.
            ASSERT_LE(store.size(), 3u);
            EXPECT_EQ(store.front().value(), 5);
            filled += rolled;
            for (std::size_t at = 1; at < store.size(); ++at) {
                ASSERT_EQ(store[at].type(), each.type) << each.floor;
                const int got = each.type == obj::reward_enum::TYPE_ITEM ? store[at].index() : int(store[at].value());
                EXPECT_GE(got, each.low);
                EXPECT_LE(got, each.high);
                ++counts[got];
            }
        }
        // About three floors in ten hold something.
        EXPECT_GT(filled, 80) << each.floor;
        EXPECT_LT(filled, 160) << each.floor;
        // The range check lets index 2 through, but the three battle items are 0, 1 and 3.
        if (each.type == obj::reward_enum::TYPE_ITEM) EXPECT_EQ(counts.count(2), 0u);
    }

    infinite_bridge_info_manager::getInstance().current_stage(500);
    int answered = 0;
    for (int run = 0; run < 50; ++run) {
        store.clear();
        answered += maker.set_info(&store, &table);
        EXPECT_TRUE(store.empty());
    }
    // A count was drawn, so the pre-roll answers true though every draw failed.
    EXPECT_GT(answered, 0);
}

// The bag is counted once, with the rewards still to come: no piece is drawn that would not fit beside the others.
TEST_F(floor_rules, a_floors_store_draws_equipment_only_while_the_bag_holds_every_reward_of_the_count) {
    logic::infinite_bridge::reward_data::local_data table;
    ASSERT_TRUE(table.load_document(parse(R"([{"idx": 0, "g": 0, "e": 0, "e_n_w": 1}])")));
    infinite_bridge_info_manager::getInstance().current_stage(1);
    const util_reward_make maker;
    engine::seed_random(11);
    constexpr int KNOWN_PIECE = 306;
    struct room_case {
        int room;
        std::size_t most;
    };
    // From the emptiest bag to the fullest, as the bag only fills.
    for (const auto [room, most] : {room_case{3, 2}, room_case{2, 1}, room_case{1, 0}}) {
        // Fills the bag until exactly "room" places are free. A refused piece ends the test, as
        // the count would otherwise stand still and the loop never finish.
        while (logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count() + room <
               logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX)
            ASSERT_TRUE(obj::reward_manager::getInstance().take_reward_equipment(KNOWN_PIECE, nullptr));
        std::size_t largest = 0;
        for (int run = 0; run < 300; ++run) {
            std::vector<obj::reward_data> store;
            maker.set_info(&store, &table);
            for (const obj::reward_data& each : store) ASSERT_EQ(each.type(), obj::reward_enum::TYPE_EQUIPMENT);
            largest = std::max(largest, store.size());
        }
        // One place always stays free: three free places allow two pieces, two allow one, and one
        // allows none. The check is for equality, so the 300 runs must also reach the largest
        // store at least once.
        EXPECT_EQ(largest, most) << "room for " << room;
    }
}

// The run's lists are missing until a floor is rolled; a floor whose difficulty has no row still renews them empty,
// so nothing of the floor before is left and a cloud's drop is still kept for the clear.
TEST_F(floor_rules, a_floor_without_a_row_keeps_no_earlier_reward_but_takes_a_clouds_drop) {
    logic::infinite_bridge::reward_data::local_data table;
    ASSERT_TRUE(table.load_document(parse(R"([{"idx": 0, "g": 0, "e": 0, "g_g": 1}])")));
    const obj::reward_data drop{obj::reward_enum::TYPE_ITEM, 1, 1, 1};
    game_data run;
    // Before the first reset there is no list to add to, so the drop is refused rather than kept
    // for later.
    EXPECT_FALSE(run.add_reawrd_during_game(drop));
    EXPECT_FALSE(run.take_reward());

    infinite_bridge_info_manager::getInstance().current_stage(1);
    ASSERT_TRUE(run.reset());
    // Whether floor 1 rolls anything is left to chance, so the answer is not checked; the drop
    // added next makes sure that the floor leaves something behind.
    run.set_reward_info(&table);
    ASSERT_TRUE(run.add_reawrd_during_game(drop));

    // Floor 600 belongs to difficulty 2, for which the table has no row.
    infinite_bridge_info_manager::getInstance().current_stage(600);
    ASSERT_TRUE(run.reset());
    EXPECT_FALSE(run.set_reward_info(&table));
    EXPECT_TRUE(run.gain_reward_vec().empty());
    EXPECT_TRUE(run.total_gain_reward_during_game_vec().empty());
    EXPECT_TRUE(run.add_reawrd_during_game(drop));
    EXPECT_EQ(run.total_gain_reward_during_game_vec().size(), 1U);

    // Clearing takes the lists away again, so a drop is refused just as before the first reset.
    ASSERT_TRUE(run.clear());
    EXPECT_FALSE(run.add_reawrd_during_game(drop));
}

} // namespace
} // namespace packbound
