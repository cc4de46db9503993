/*
 * Checks the campaign from opening stages to paying out what a run has gained, with the story
 * scenes and notes beside it. progress() keeps the reach and the selection per difficulty,
 * records() keeps boss rests and taken rewards per stage, and a game_data run fills its chest from
 * the reward row of the selected stage. Tests of a run's chest therefore swap the reward table and
 * select the stage before they call reset(). The two row tests load single rows from JSON and need
 * no fixture. restart() appears where a result must survive through the save.
 */
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "game/logic/card/card_enum.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/dungeon_special/dungeon_special_manager.h"
#include "game/logic/equipment/appear_set_data/local_data.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/stage_data/data/local_data.h"
#include "game/logic/stage_data/data/save_data.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/story/data/save_data.h"
#include "game/logic/story/story_manager.h"
#include "game/logic/story_note/data/save_data.h"
#include "game/logic/story_note/story_note_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/stages/game/game_data.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "tests/support/gear_test.h"

namespace packbound::testing_gear {

namespace {

using namespace logic::stage_data::stage_data_enum;
using logic::stage_data::stage_data_manager;
using campaign = rules_test;

stage_data_manager& progress() { return stage_data_manager::getInstance(); }
// These records are kept apart from the reach in progress(), so a test that needs both an open
// stage and a resting boss makes a clearing call on each.
auto& records() { return logic::stage_data::info::stage_data_info_manager::getInstance(); }

TEST_F(campaign, a_difficulty_opens_only_when_all_below_it_are_cleared) {
    // Hard is fully cleared but normal is one stage short at 99, and that alone keeps both hard
    // and very hard shut.
    progress().clear_challenge_stage(LEVEL_NORMAL, 99);
    progress().clear_challenge_stage(LEVEL_HARD, 100);
    EXPECT_FALSE(progress().current_level_set(LEVEL_HARD, false));
    EXPECT_FALSE(progress().is_enable_level(LEVEL_VERY_HARD));

    progress().clear_challenge_stage(LEVEL_NORMAL, 100);
    // The challenge stage stays at 100 and does not move to 101. Hard was cleared earlier, so this
    // one win opens very hard too.
    EXPECT_EQ(progress().challenge_stage(), 100);
    EXPECT_TRUE(progress().current_level_set(LEVEL_VERY_HARD, false));
    restart();
    EXPECT_EQ(progress().current_level(), LEVEL_VERY_HARD);
    // With nothing cleared on very hard its reach is stage 1, and blood stays shut until very hard
    // itself is cleared.
    EXPECT_TRUE(progress().is_enable_play(LEVEL_VERY_HARD, 1));
    EXPECT_FALSE(progress().is_enable_play(LEVEL_VERY_HARD, 2));
    EXPECT_FALSE(progress().is_enable_level(LEVEL_BLOOD));
}

TEST_F(campaign, a_win_moves_the_selection_on_once) {
    progress().clear_challenge_stage(LEVEL_NORMAL, 10);
    // With 10 cleared the reach ends at 11, so 12 is refused.
    EXPECT_FALSE(progress().set_current_stage_using_level(LEVEL_NORMAL, 12, false));
    // Stage 5 sets no new record and returns false, but it is still the stage cleared this time.
    // The selection therefore moves to 5 + 1 = 6, as "c_s_n" shows below, while "l_s_n" stays 10.
    // The second call to move on finds nothing left to do.
    EXPECT_FALSE(progress().clear_challenge_stage(LEVEL_NORMAL, 5));
    EXPECT_TRUE(progress().set_current_stage_when_clear_this_time());
    EXPECT_FALSE(progress().set_current_stage_when_clear_this_time());
    EXPECT_EQ(
        progress().save(),
        parse(
            R"({"l_s_n": 10, "l_s_h": 0, "l_s_vh": 0, "l_s_b": 0, "c_s_n": 6, "c_s_h": 1, "c_s_vh": 1, "c_s_b": 1, "c_l": 0})"));
}

// Saves from before the blood difficulty lack its keys; the other keys are always read, a missing one as 0.
TEST_F(campaign, a_save_without_the_blood_keys_keeps_their_first_values_and_nothing_replaces_a_missing_record) {
    progress().clear_challenge_stage(LEVEL_BLOOD, 4);
    int selections = 0;
    progress().add_event_listener(stage_data_manager::EVENT_SELECT_CURRENT_STAGE, {owner(), [&] { ++selections; }});

    // A missing record is refused before anything changes: blood keeps its 4 and no selection
    // event is sent.
    EXPECT_FALSE(progress().load(engine::json()));
    EXPECT_EQ(progress().get_last_clear_stage_using_level(LEVEL_BLOOD), 4);
    EXPECT_EQ(selections, 0);

    // Without its keys blood goes back to 0 cleared and stage 1 selected, instead of keeping the 4
    // from before the load. The absent "c_s_n" reads 0, so normal ends up with stage 0 selected,
    // which cannot be played.
    ASSERT_TRUE(progress().load(parse(R"({"l_s_n": 7, "l_s_h": 2, "l_s_vh": 0, "c_s_h": 3, "c_s_vh": 1, "c_l": 0})")));
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(progress().get_last_clear_stage_using_level(LEVEL_NORMAL), 7);
    EXPECT_EQ(progress().get_last_clear_stage_using_level(LEVEL_HARD), 2);
    EXPECT_EQ(progress().get_last_clear_stage_using_level(LEVEL_BLOOD), 0);
    EXPECT_EQ(progress().get_current_stage_using_level(LEVEL_BLOOD), 1);
    EXPECT_EQ(progress().get_current_stage_using_level(LEVEL_HARD), 3);
    EXPECT_EQ(progress().current_stage(), 0);
    EXPECT_FALSE(progress().is_enable_play(LEVEL_NORMAL, progress().current_stage()));

    // Only a missing record is refused; one that holds none of the keys reads as all of them absent.
    ASSERT_TRUE(progress().load(parse("7")));
    // The bare 7 counts as a load, so the event is sent a second time.
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(progress().get_last_clear_stage_using_level(LEVEL_NORMAL), 0);
    EXPECT_EQ(progress().get_current_stage_using_level(LEVEL_BLOOD), 1);
}

TEST_F(campaign, floors_and_bosses_follow_from_the_number) {
    // The starts fit the stage divided by ten and rounded up: 11 gives 2, and (2 - 1) * 10 + 1 =
    // 11. Stage 0 gives 0 and so -9. Past 100 a multiple of ten is not enough for a boss: 110 has
    // none and 120 has one.
    for (const auto& [stage, start, is_boss] : {std::tuple{0, -9, true},
                                                {10, 1, true},
                                                {11, 11, false},
                                                {100, 91, true},
                                                {110, 101, false},
                                                {120, 111, true}}) {
        EXPECT_EQ(stage_data_manager::get_stage_lv_floor_start(stage), start);
        EXPECT_EQ(stage_data_manager::is_boss_stage(stage), is_boss) << stage;
    }
}

TEST_F(campaign, a_floors_rows_come_in_table_order_and_a_reward_is_told_by_floor_and_difficulty) {
    // Normal has no name in the text, which then ends in a space; 9, which is no difficulty, reads
    // the same way.
    for (const auto& [level, stage, path] : {std::tuple{LEVEL_NORMAL, 37, "Found on 31~40F "},
                                             {LEVEL_BLOOD, 5, "Found on 1~10F (Blood)"},
                                             {LEVEL_HARD, 100, "Found on 91~100F (Hard)"},
                                             {9, 11, "Found on 11~20F "}}) {
        EXPECT_EQ(progress().str_take_path(level, stage), path) << level << " " << stage;
    }

    // Both ends of the range belong to it. A range past the last stage gives an empty list, while
    // 4, a difficulty without a table, gives no list at all.
    const auto floor = progress().get_stage_data_vec_using_range(LEVEL_NORMAL, 11, 20);
    ASSERT_TRUE(floor);
    std::vector<int> stages;
    for (const auto* row : *floor) stages.push_back(row->stage());
    EXPECT_EQ(stages, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    const int last = logic::stage_data::data::local_data_normal::getInstance().final_stage();
    const auto beyond = progress().get_stage_data_vec_using_range(LEVEL_NORMAL, last + 1, last + 10);
    ASSERT_TRUE(beyond);
    EXPECT_TRUE(beyond->empty());
    EXPECT_FALSE(progress().get_stage_data_vec_using_range(4, 1, 10));

    // A stage that is not open yet is refused with its message, even when no notice was asked for.
    EXPECT_FALSE(progress().check_enable_start2(LEVEL_NORMAL, 50, false));
    EXPECT_TRUE(did_open(popup_enums::POPUP_COMMON));
}

// A stage row keeps only the pool entries whose index and level are both 0 or more, and only -1 in either key leaves a
// stage without its boss; counts below 1 and waves other than 1 to 3 read 0.
TEST(stage_row, reads_its_waves_pool_and_boss_as_the_table_writes_them) {
    using logic::stage_data::data::stage_data;
    // One row as JSON beside what it must read as. The pairs in pool and boss are index and level,
    // and an empty boss means the stage has none.
    struct row_case {
        const char* json;
        std::vector<std::pair<int, int>> pool;
        std::optional<std::pair<int, int>> boss;
        std::vector<int> counts; // waves 0 to 4
    };
    // The second row shows the limits: {5, 0} stays, an index of -2 or a level of -1 drops its
    // entry, and 7.9 is cut to 7. Its boss index of -1 removes the boss despite the level of 5.
    // The last two rows name no pool keys, so their five entries read {0, 0} and stay. The fourth
    // keeps a boss with index -3.
    const row_case cases[] = {
        {R"({"s": 2, "ec_w1": 1, "ec_w2": 1, "ec_w3": 2, "e1_i": -1, "e1_l": -1, "e2_i": 3, "e2_l": 1, "e3_i": -1,
             "e3_l": -1, "e4_i": -1, "e4_l": -1, "e5_i": -1, "e5_l": -1, "b_i": -1, "b_l": -1, "r_i": 1})",
         {{3, 1}},
         std::nullopt,
         {0, 1, 1, 2, 0}},
        {R"({"ec_w1": 4, "ec_w2": 0, "ec_w3": -2, "e1_i": 5, "e1_l": 0, "e2_i": -2, "e2_l": 4, "e3_i": 6, "e3_l": -1,
             "e4_i": 7.9, "e4_l": 2, "e5_i": -1, "e5_l": -1, "b_i": -1, "b_l": 5})",
         {{5, 0}, {7, 2}},
         std::nullopt,
         {0, 4, 0, 0, 0}},
        {R"({"b_i": 7, "b_l": 0})", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, std::pair{7, 0}, {0, 0, 0, 0, 0}},
        {R"({"b_i": -3, "b_l": 2})", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, std::pair{-3, 2}, {0, 0, 0, 0, 0}},
    };
    for (const row_case& each : cases) {
        SCOPED_TRACE(each.json);
        stage_data row;
        ASSERT_TRUE(row.load(*engine::json::parse(each.json)));
        std::vector<std::pair<int, int>> pool;
        for (const auto& enemy : row.enemy_data()) pool.emplace_back(enemy.index(), enemy.lv());
        EXPECT_EQ(pool, each.pool);
        std::optional<std::pair<int, int>> boss;
        if (row.boss_data()) boss = std::pair{row.boss_data()->index(), row.boss_data()->lv()};
        EXPECT_EQ(boss, each.boss);
        // Waves 0 and 4 lie just outside the three that a row describes, and asking for them must
        // give 0.
        for (int wave = 0; wave <= 4; ++wave) EXPECT_EQ(row.get_enemy_count(wave), each.counts[wave]) << wave;
    }
    // What is not a number reads 0, as a missing key does: a word of digits and a flag too.
    stage_data odd;
    ASSERT_TRUE(odd.load(*engine::json::parse(
        R"({"s": "7", "exp": true, "c_v": "x", "ec_w1": true, "e1_i": "4", "e1_l": 2, "b_i": "3", "b_l": true})")));
    EXPECT_EQ(std::tuple(odd.stage(), odd.exp(), odd.coin_value(), odd.get_enemy_count(1)), std::tuple(0, 0, 0, 0));
    // The word "4" reads 0, which is a valid index, so the entry stays as {0, 2} instead of being
    // dropped.
    ASSERT_FALSE(odd.enemy_data().empty());
    EXPECT_EQ(std::pair(odd.enemy_data().front().index(), odd.enemy_data().front().lv()), std::pair(0, 2));
    // Both boss keys read 0, and 0 is not -1, so the stage has a boss here.
    ASSERT_TRUE(odd.boss_data());
    EXPECT_EQ(std::pair(odd.boss_data()->index(), odd.boss_data()->lv()), std::pair(0, 0));
    stage_data empty;
    // A refused load leaves the row at its first values, where the reward index is -1 and there is
    // no boss.
    EXPECT_FALSE(empty.load(engine::json()));
    EXPECT_EQ(empty.reward_index(), -1);
    EXPECT_FALSE(empty.boss_data());
}

// A reward row keeps a candidate only when its type, index and value are 0 or more and its chance is above 0, drops
// the fraction of an amount, and puts the sure candidates before the others, which keep the row's order.
TEST(stage_reward_row, keeps_its_candidates_by_their_fields_and_puts_the_sure_ones_first) {
    using logic::stage_reward::stage_reward_data;
    // The index is the row's own number; it reads 0 in the last case because "i" is absent there.
    struct row_case {
        const char* json;
        int index;
        std::vector<std::tuple<int, int, double>> candidates; // type, index, value
    };
    // In the first row cards 16 and 34 have a chance of 1 and move ahead of the rest. The shorter
    // keys bring their own type: "r_g" gives type 0 with index 0, "r_e" type 11 and "r_c" type 2,
    // the last two with a value of 1. In the second row 2.7 becomes 2, the gold stays even with a
    // value of 0, and the "r_e" candidate drops out for its chance of 0.
    const row_case cases[] = {
        {R"({"i": 9, "r1_t": -1, "r1_i": -1, "r1_v": -1, "r1_r": -1, "r2_t": 5, "r2_i": 74, "r2_v": 1, "r2_r": 0.2,
             "r_g_v": 500, "r_g_r": 0.15, "r_e_i": 1, "r_e_r": 0.7, "r_c1_i": 16, "r_c1_r": 1, "r_c2_i": 34,
             "r_c2_r": 1})",
         9,
         {{2, 16, 1}, {2, 34, 1}, {5, 74, 1}, {0, 0, 500}, {11, 1, 1}}},
        {R"({"i": 5, "r1_t": 10, "r1_i": 0, "r1_v": 2.7, "r1_r": 0.5, "r2_t": 5, "r2_i": -1, "r2_v": 1, "r2_r": 1,
             "r_g_v": 0, "r_g_r": 0.5, "r_e_i": 3, "r_e_r": 0, "r_c1_i": 4, "r_c1_r": 1, "r_c2_i": -1, "r_c2_r": 1})",
         5,
         {{2, 4, 1}, {10, 0, 2}, {0, 0, 0}}},
        {R"({"r1_t": -1, "r1_i": -1, "r1_v": -1, "r1_r": -1, "r2_t": -1, "r2_i": -1, "r2_v": -1, "r2_r": -1,
             "r_g_v": -1, "r_g_r": -1, "r_e_i": -1, "r_e_r": -1, "r_c1_i": -1, "r_c1_r": -1, "r_c2_i": -1,
             "r_c2_r": -1})",
         0,
         {}},
    };
    for (const row_case& each : cases) {
        SCOPED_TRACE(each.json);
        stage_reward_data row;
        ASSERT_TRUE(row.load(*engine::json::parse(each.json)));
        EXPECT_EQ(row.index(), each.index);
        std::vector<std::tuple<int, int, double>> candidates;
        for (const auto& reward : row.reward_data())
            candidates.emplace_back(reward.type(), reward.index(), reward.value());
        EXPECT_EQ(candidates, each.candidates);
    }
    stage_reward_data bare;
    ASSERT_TRUE(bare.load(*engine::json::parse(cases[2].json)));
    EXPECT_FALSE(bare.get_reward_data_using_type(obj::reward_enum::TYPE_GOLD_BOX, 0));
    stage_reward_data nine;
    ASSERT_TRUE(nine.load(*engine::json::parse(cases[0].json)));
    // The row has cards 16 and 34, so a card of another index must not be found by its type alone.
    EXPECT_FALSE(nine.get_reward_data_using_type(obj::reward_enum::TYPE_CARD, 15));
    // A row that has been loaded once still refuses a missing record.
    EXPECT_FALSE(bare.load(engine::json()));
}

TEST_F(campaign, a_table_answers_no_row_beside_its_stages_and_ends_at_its_last_row) {
    const auto& normal = logic::stage_data::data::local_data_normal::getInstance();
    ASSERT_FALSE(normal.data().empty());
    // The expected end comes from the last row and not from a fixed number, so the lookup one past
    // it stays right when the table grows.
    EXPECT_EQ(normal.final_stage(), normal.data().back().stage());
    EXPECT_FALSE(normal.get_data_using_level(0));
    EXPECT_FALSE(normal.get_data_using_level(normal.final_stage() + 1));
    const auto* first = normal.get_data_using_level(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(std::tuple(first->exp(), first->coin_value(), first->reward_index(), first->enemy_data().size()),
              std::tuple(57, 15, 0, std::size_t{1}));
}

TEST_F(campaign, a_beaten_boss_stays_away_for_half_an_hour) {
    progress().clear_challenge_stage(LEVEL_NORMAL, 9);
    // Before the boss is beaten there is no rest for this call to act on.
    EXPECT_FALSE(records().refresh_cooltime(LEVEL_NORMAL, 10));
    records().clear_stage(LEVEL_NORMAL, 10, true);
    EXPECT_EQ(records().get_cooltime_remain_sec(LEVEL_NORMAL, 10), 1800);

    restart();
    // 1800 - 1795 leaves 5 seconds of rest. During a rest the last argument decides whether the
    // refusal opens a popup, unlike for a stage out of reach. The 5 seconds run below bring the
    // rest exactly to its end.
    engine::loop::getInstance().turn(1795);
    EXPECT_FALSE(progress().check_enable_start2(LEVEL_NORMAL, 10, false));
    EXPECT_FALSE(did_open(popup_enums::POPUP_COMMON));
    EXPECT_FALSE(progress().check_enable_start2(LEVEL_NORMAL, 10, true));
    EXPECT_TRUE(did_open(popup_enums::POPUP_COMMON));
    run(5);
    EXPECT_TRUE(progress().check_enable_start2(LEVEL_NORMAL, 10, true));
}

// A stage beyond the player's reach is refused with its notice whether or not the caller asked for one.
TEST_F(campaign, a_stage_out_of_reach_is_refused_aloud_even_when_no_notice_was_asked) {
    // Clearing 9 puts the reach at 10, which may be entered without a popup, while 30 lies beyond
    // it.
    progress().clear_challenge_stage(LEVEL_NORMAL, 9);
    EXPECT_TRUE(progress().check_enter_stage(LEVEL_NORMAL, 10));
    EXPECT_FALSE(did_open(popup_enums::POPUP_COMMON));
    for (const bool notice : {false, true}) {
        EXPECT_FALSE(progress().check_enable_start2(LEVEL_NORMAL, 30, notice));
        EXPECT_TRUE(did_open(popup_enums::POPUP_COMMON)) << notice;
    }
    // Hard is shut until normal is wholly cleared, so even its first stage is out of reach.
    EXPECT_FALSE(progress().check_enter_stage(LEVEL_HARD, 1));
    EXPECT_TRUE(did_open(popup_enums::POPUP_COMMON));
}

// The rest ends at a fixed time: a clock put back lengthens it, and a saved end is read as it stands.
TEST_F(campaign, a_rest_ends_at_its_saved_time_whatever_the_clock_did) {
    // With 19 cleared, stage 10 is well within reach, so the refusal below can come only from the
    // rest.
    progress().clear_challenge_stage(LEVEL_NORMAL, 19);
    records().clear_stage(LEVEL_NORMAL, 10, true);
    // The offset is in milliseconds: an hour back adds 3600 seconds to the 1800 still to run,
    // which makes 5400.
    game_manager::getInstance().server_time_offset = -3'600'000;
    EXPECT_EQ(records().get_cooltime_remain_sec(LEVEL_NORMAL, 10), 5400);
    EXPECT_FALSE(progress().check_enable_start2(LEVEL_NORMAL, 10, false));

    const double a_day_ahead = game_manager::getInstance().current_date_sec() + 86'400;
    // The "c" of a record is the end as a time in seconds, not a length. A day ahead is kept whole
    // and not cut to the usual 1800. The tolerance of 1 allows for the clock moving between the
    // two readings and for the rounding in to_string.
    ASSERT_TRUE(records().load_info2(
        LEVEL_NORMAL, parse(R"({"20": {"s_l": 20, "c": )" + std::to_string(a_day_ahead) + R"(, "t_r": {}}})")));
    EXPECT_NEAR(records().get_cooltime_remain_sec(LEVEL_NORMAL, 20), 86'400, 1);

    // Every present member makes a record under its name read as a number, whatever its own "s_l" says; a null one is
    // passed over, and so is a name that reads as no number.
    ASSERT_TRUE(records().load_info2(
        LEVEL_NORMAL, parse(R"({"21": 5, "22": null, "-3": {"s_l": 4}, "x": {"s_l": 6}, "": {"s_l": 7}})")));
    // A load replaces the whole difficulty, so stage 20 from the load before is gone. Two records
    // are left: 21, made from a bare 5, and -3, which keeps its own "s_l" of 4 although its key
    // differs.
    EXPECT_NE(records().get_info(LEVEL_NORMAL, 21), nullptr);
    EXPECT_EQ(records().get_info(LEVEL_NORMAL, 22), nullptr);
    EXPECT_EQ(records().get_info(LEVEL_NORMAL, 20), nullptr);
    ASSERT_NE(records().get_info(LEVEL_NORMAL, -3), nullptr);
    EXPECT_EQ(records().get_info(LEVEL_NORMAL, -3)->stage_lv(), 4);
    EXPECT_EQ(records().get_dictionary(LEVEL_NORMAL)->size(), 2U);

    // Of the taken entries only a null one is passed over.
    ASSERT_TRUE(
        records().load_info2(LEVEL_NORMAL, parse(R"({"23": {"s_l": 23, "t_r": {"0": null, "1": 7, "2": {}}}})")));
    // The bare 7 and the empty object both count, which makes 2.
    EXPECT_EQ(records().get_info(LEVEL_NORMAL, 23)->take_reward_vec().size(), 2U);
}

TEST_F(campaign, taken_rewards_are_kept_by_stage_and_passed_over_in_the_search) {
    const auto* row = logic::stage_reward::local_data::getInstance().get_data_using_index(9);
    EXPECT_EQ(row->reward_data().at(0).index(), 16);
    EXPECT_EQ(row->reward_data().at(1).index(), 34);
    // The gold box is stored with index 0, yet asking for index 1 finds it: gold is matched by its
    // type, whereas a card must match by its index too.
    EXPECT_EQ(row->get_reward_data_using_type(obj::reward_enum::TYPE_GOLD_BOX, 1)->value(), 500);
    // A negative index names no row, even one that reads -1 as its own.
    logic::stage_reward::local_data& table = logic::stage_reward::local_data::getInstance();
    ASSERT_TRUE(table.load_document(parse(R"([{"i": -1, "r_g_v": 500, "r_g_r": 1}])")));
    EXPECT_EQ(table.get_data_using_index(-1), nullptr);
    // The search below needs the campaign's own reward rows, so the table is read back after the
    // one-row document replaced it.
    table.load_data();
    row = table.get_data_using_index(9);

    // A pair of -1 stands for no place found, so an empty result is not dereferenced and still
    // compares as different from a real place.
    const auto first_place = [] {
        const auto place = progress().get_min_stage_level_data_include_reward(obj::reward_enum::TYPE_CARD, 16, true);
        return place ? std::pair{place->level, place->stage_level} : std::pair{-1, -1};
    };
    const std::pair first{LEVEL_NORMAL, 10};
    EXPECT_EQ(first_place(), first);
    EXPECT_TRUE(records().take_reward(LEVEL_NORMAL, 10, obj::reward_enum::TYPE_CARD, 16, 1));
    EXPECT_TRUE(records().take_reward(LEVEL_NORMAL, 10, obj::reward_enum::TYPE_GOLD_BOX, 0, 500));
    // Gold counts as taken whatever index and amount are asked for, so 3 and 800 are refused after
    // 0 and 500. The save then holds two entries, numbered in the order they were taken, and "c"
    // is -1 because no rest was started here.
    EXPECT_FALSE(records().take_reward(LEVEL_NORMAL, 10, obj::reward_enum::TYPE_GOLD_BOX, 3, 800));
    EXPECT_NE(first_place(), first);
    EXPECT_EQ(
        records().save_info2(LEVEL_NORMAL),
        parse(
            R"({"10": {"s_l": 10, "c": -1, "t_r": {"0": {"t": 2, "i": 16, "v": 1, "r": 1}, "1": {"t": 0, "i": 0, "v": 500, "r": 1}}}})"));
}

// A piece rolled for a drop belongs to that drop: the table row it was drawn from stays bare, and the run lists that
// very record, so that what shows the drop shows the piece.
TEST_F(campaign, a_dropped_piece_is_the_drop_s_own_and_the_run_lists_that_same_record) {
    logic::stage_reward::local_data& table = logic::stage_reward::local_data::getInstance();
    // The run finds its reward row through the selected stage, so the replacement row must carry
    // the index that stage 1 points to.
    const int row_index = progress().get_data_using_level(LEVEL_NORMAL, 1)->reward_index();
    ASSERT_TRUE(table.load_document(
        parse(R"([{"i": )" + std::to_string(row_index) + R"(, "r1_t": 8, "r1_i": 0, "r1_v": 1, "r1_r": 1}])")));
    progress().set_current_stage_using_level(LEVEL_NORMAL, 1, false);
    const engine::ref<stages::game::game_data> run = engine::make<stages::game::game_data>();
    run->reset();
    const auto& row = table.get_data_using_index(row_index)->reward_data();
    ASSERT_EQ(row.size(), 1U);

    // Copies of a reward share one record, as the value of 7 below shows. The call must therefore
    // give drop a record of its own before the piece is added; otherwise the piece would also
    // appear on the table row that drop was copied from.
    obj::reward_data drop = row.front();
    ASSERT_TRUE(run->add_reawrd_during_game(drop));
    EXPECT_TRUE(drop.additional_data());
    EXPECT_FALSE(row.front().additional_data());
    // The list is fetched before the value changes, so the 7 can appear in it only through a
    // shared record.
    const std::vector<obj::reward_data> listed = run->total_gain_reward_during_game_vec();
    ASSERT_EQ(listed.size(), 1U);
    // The same record: a change to the drop shows in the run's list.
    drop.value(7);
    EXPECT_EQ(listed.front().value(), 7);
    EXPECT_EQ(listed.front().additional_data(), drop.additional_data());
}

// A run pays its gold once, however often its clear comes round; the next start pays again.
TEST_F(campaign, a_run_pays_once_and_a_new_start_pays_again) {
    progress().set_current_stage_using_level(LEVEL_NORMAL, 1, false);
    const engine::ref<stages::game::game_data> run = engine::make<stages::game::game_data>();
    ASSERT_TRUE(run->reset());
    logic::user::user_data& user = logic::user::user_data::getInstance();
    // Gold is compared with what the player held before the run, so the test does not depend on
    // the starting amount.
    const double before = user.gold();
    ASSERT_TRUE(run->add_gain_gold(1, 40));
    EXPECT_TRUE(run->take_reward());
    EXPECT_EQ(user.gold(), before + 40);
    EXPECT_FALSE(run->take_reward()) << "paid already";
    EXPECT_EQ(user.gold(), before + 40);

    // The new start also empties the earlier gain: 40 and then 5 make 45, where a gain carried
    // over would make 85.
    ASSERT_TRUE(run->reset());
    ASSERT_TRUE(run->add_gain_gold(1, 5));
    EXPECT_TRUE(run->take_reward());
    EXPECT_EQ(user.gold(), before + 45);
}

// A hiding is marked on the run, and every start of a run lets monsters hide again.
TEST_F(campaign, a_hiding_is_marked_on_the_run_and_forgotten_at_the_next_start) {
    progress().set_current_stage_using_level(LEVEL_NORMAL, 1, false);
    const engine::ref<stages::game::game_data> run = engine::make<stages::game::game_data>();
    ASSERT_TRUE(run->reset());
    EXPECT_FALSE(run->did_appear_special_type);
    // The mark is set by hand in place of a monster, so that the next reset has something to
    // clear.
    run->did_appear_special_type = true;
    ASSERT_TRUE(run->reset());
    EXPECT_FALSE(run->did_appear_special_type);
}

// At most two cards, and no equipment beyond the bag's room, however well the candidates roll.
TEST_F(campaign, a_start_rolls_two_cards_at_most_and_no_equipment_beyond_the_bag) {
    logic::stage_reward::local_data& table = logic::stage_reward::local_data::getInstance();
    const int row_index = progress().get_data_using_level(LEVEL_NORMAL, 1)->reward_index();
    // Gives stage 1 a reward row of just these candidates, starts a run and returns the types it
    // rolled. With a chance of 1 for each candidate, luck plays no part, and whatever is absent
    // from the result was held back by a limit.
    const auto roll = [&](std::string_view in_candidates) {
        EXPECT_TRUE(table.load_document(
            parse(R"([{"i": )" + std::to_string(row_index) + ", " + std::string(in_candidates) + "}]")));
        progress().set_current_stage_using_level(LEVEL_NORMAL, 1, false);
        const engine::ref<stages::game::game_data> run = engine::make<stages::game::game_data>();
        run->reset();
        std::vector<int> rolled;
        for (const obj::reward_data& reward : run->gain_reward_vec()) rolled.push_back(reward.type());
        return rolled;
    };
    // Three sure cards go in and two come out.
    EXPECT_EQ(roll(R"("r1_t": 2, "r1_i": 0, "r1_v": 1, "r1_r": 1, "r_c1_i": 1, "r_c1_r": 1, "r_c2_i": 2, "r_c2_r": 1)"),
              (std::vector<int>{obj::reward_enum::TYPE_CARD, obj::reward_enum::TYPE_CARD}));

    // A set that always gives its one piece.
    ASSERT_TRUE(logic::equipment::appear_set_data::local_data::getInstance().load_document(
        parse(R"([{"i": 0, "o1_i": 0, "o1_r": 1}])")));
    // Both general places carry type 11 beside the row's own "r_e" keys, so one row offers three
    // sure pieces.
    constexpr std::string_view THREE_SETS = R"("r1_t": 11, "r1_i": 0, "r1_v": 1, "r1_r": 1,
        "r2_t": 11, "r2_i": 0, "r2_v": 1, "r2_r": 1, "r_e_i": 0, "r_e_r": 1)";
    EXPECT_EQ(roll(THREE_SETS).size(), 3u);
    while (logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count() < 148) add_piece(0);
    // The bag now holds at least 148 pieces and two of the three sure ones are still rolled, so
    // its room ends at 148 + 2 = 150. The third is left out at the start of the run, not when the
    // rewards are paid.
    EXPECT_EQ(roll(THREE_SETS), (std::vector<int>{obj::reward_enum::TYPE_EQUIPMENT, obj::reward_enum::TYPE_EQUIPMENT}));
}

// A kill may take a reward out of the chest early, but never from a chest of one, and never a boss card or a note.
TEST_F(campaign, an_early_drop_is_never_a_boss_card_or_a_story_note) {
    constexpr int NOTE = 0;
    constexpr int BOSS_CARD = 34;
    constexpr int CARD = 0;
    // The test rests on this index being a boss card, so a changed card table stops it here and
    // not in a puzzling count further down.
    ASSERT_EQ(logic::card::data::local_data::getInstance().get_data_using_index(BOSS_CARD)->type,
              logic::card::card_enum::TYPE_BOSS);
    const int row_index = progress().get_data_using_level(LEVEL_NORMAL, 1)->reward_index();
    progress().set_current_stage_using_level(LEVEL_NORMAL, 1, false);
    // Starts a run on a row of these candidates, checks how many were rolled, and returns the
    // types that the kills took out of the chest.
    const auto early_drops = [&](const std::string& in_candidates, std::size_t in_rolled) {
        EXPECT_TRUE(logic::stage_reward::local_data::getInstance().load_document(
            parse(R"([{"i": )" + std::to_string(row_index) + ", " + in_candidates + "}]")));
        const engine::ref<stages::game::game_data> run = engine::make<stages::game::game_data>();
        run->reset();
        const std::size_t rolled = run->gain_reward_vec().size();
        EXPECT_EQ(rolled, in_rolled);
        std::vector<int> dropped;
        // A single kill may give nothing, so 200 of them make a drop that is possible all but
        // certain to show.
        for (int kill = 0; kill < 200; ++kill)
            if (const auto reward = run->get_random_reward_during_game(1)) dropped.push_back(reward->type());
        // A dropped reward leaves the chest, so what remains and what fell must add up to what was
        // rolled. A reward left in the chest after dropping would break the sum.
        EXPECT_EQ(run->gain_reward_vec().size() + dropped.size(), rolled);
        return dropped;
    };
    const std::string note = R"("r1_t": 13, "r1_i": )" + std::to_string(NOTE) + R"(, "r1_v": 1, "r1_r": 1)";
    const std::string boss_card = R"("r_c1_i": )" + std::to_string(BOSS_CARD) + R"(, "r_c1_r": 1)";
    const std::string card = R"("r_c2_i": )" + std::to_string(CARD) + R"(, "r_c2_r": 1)";
    EXPECT_TRUE(early_drops(note + ", " + boss_card, 2).empty());
    // The card is of a kind that may drop, but it is the last thing in the chest.
    EXPECT_TRUE(early_drops(card, 1).empty());
    // The plain card is the one candidate allowed to fall. After it the chest holds the note and
    // the boss card, both barred, so the list has a single entry even after 200 kills.
    EXPECT_EQ(early_drops(note + ", " + boss_card + ", " + card, 3), std::vector<int>{obj::reward_enum::TYPE_CARD});
}

TEST_F(campaign, a_reward_taken_on_its_stage_before_is_rolled_at_half_its_chance) {
    const int row_index = progress().get_data_using_level(LEVEL_NORMAL, 1)->reward_index();
    ASSERT_TRUE(logic::stage_reward::local_data::getInstance().load_document(
        parse(R"([{"i": )" + std::to_string(row_index) + R"(, "r_g_v": 500, "r_g_r": 1}])")));
    progress().set_current_stage_using_level(LEVEL_NORMAL, 1, false);
    // The row holds one candidate, so each start adds 0 or 1 and the sum counts the starts that
    // rolled it.
    const auto rolls_in = [](int in_tries) {
        int rolled = 0;
        for (int start = 0; start < in_tries; ++start) {
            const engine::ref<stages::game::game_data> run = engine::make<stages::game::game_data>();
            run->reset();
            rolled += static_cast<int>(run->gain_reward_vec().size());
        }
        return rolled;
    };
    EXPECT_EQ(rolls_in(100), 100);
    ASSERT_TRUE(records().take_reward(LEVEL_NORMAL, 1, obj::reward_enum::TYPE_GOLD_BOX, 0, 500));
    // The chance falls from 1 to 0.5, so 400 starts should roll about 200. The standard deviation
    // is the root of 400 * 0.5 * 0.5, which is 10, so the bounds of 150 and 250 lie five
    // deviations away. Luck will hardly ever fail the test, while a chance left at 1 would give
    // 400.
    const int rolled = rolls_in(400);
    EXPECT_GT(rolled, 150);
    EXPECT_LT(rolled, 250);
}

TEST_F(campaign, modes_open_with_their_stage) {
    const auto is_locked = [](int in_mode) {
        return logic::dungeon_special::dungeon_special_manager::getInstance().is_locked(
            logic::dungeon_special::data::local_data::getInstance().get_data_using_index(in_mode));
    };
    progress().clear_challenge_stage(LEVEL_NORMAL, 50);
    // Clearing stage 50 opens one mode of the nine; asking about the other eight as well catches a
    // mode that opens too early.
    for (int mode = 0; mode < 9; ++mode)
        EXPECT_EQ(is_locked(mode), mode != logic::dungeon_special::dungeon_special_enum::INDEX_INFINITE_BRIDGE);
}

TEST_F(campaign, scenes_fall_due_in_order) {
    auto& seen = logic::story::story_data_manager::getInstance();
    progress().clear_challenge_stage(LEVEL_NORMAL, 20);
    // A scene stays due until push_data marks it as seen, so 4 comes up only after 3 has been
    // stored. The save numbers the scenes from 0 in the order they were seen, apart from their own
    // indexes.
    for (const int expected : {3, 4}) {
        ASSERT_EQ(logic::story::find_due_scene()->index(), expected);
        EXPECT_TRUE(seen.push_data(expected, true, true));
    }
    EXPECT_EQ(logic::story::find_due_scene(), nullptr);
    EXPECT_EQ(seen.save(), parse(R"({"0": 3, "1": 4})"));
}

TEST_F(campaign, story_notes_number_from_01_and_save_in_the_order_collected) {
    const auto& table = logic::story_note::story_note_manager::getInstance();
    // The 22 notes have the indexes 0 to 21, so 22 is the first past the end and gives no row and
    // an empty name.
    EXPECT_EQ(table.item_length(), 22);
    ASSERT_NE(table.get_data(21), nullptr);
    EXPECT_EQ(table.get_data(21)->index(), logic::story_note::story_note_enum::INDEX_DUNGEON_MARTIN);
    EXPECT_EQ(table.get_data(22), nullptr);
    EXPECT_EQ(table.get_data(-1), nullptr);
    EXPECT_EQ(table.get_name(22), "");
    // The number shown is the index plus one, padded to two digits: 8 gives 09 and 9 gives 10.
    for (const auto& [index, number] : {std::pair{0, "01"}, {8, "09"}, {9, "10"}, {21, "22"}})
        EXPECT_EQ(table.get_data(index)->str_number(), number);

    auto& notes = logic::story_note::story_note_data_manager::getInstance();
    auto& record = logic::story_note::data::save_data::getInstance();
    // Clearing first makes the next check hold: with no note collected, "i" is written as null and
    // not as an empty object.
    notes.reset();
    EXPECT_TRUE(record.make_info_obj()["i"].is_null());
    EXPECT_TRUE(notes.push_data(5, true, true));
    EXPECT_TRUE(notes.push_data(0, true, true));
    // A note already held and a negative index are both refused and leave the list alone, so the
    // save has two entries, 5 and then 0.
    EXPECT_FALSE(notes.push_data(5, true, true));
    EXPECT_FALSE(notes.push_data(-1, true, true));
    const engine::json saved = record.make_info_obj()["i"];
    EXPECT_EQ(saved.size(), 2);
    EXPECT_EQ(saved["0"].as_int(), 5);
    EXPECT_EQ(saved["1"].as_int(), 0);
    notes.reset();
}

TEST_F(campaign, a_saved_set_replaces_the_old_one_but_an_empty_or_missing_one_does_not) {
    auto& notes = logic::story_note::story_note_data_manager::getInstance();
    auto& record = logic::story_note::data::save_data::getInstance();
    // This record is taken before any note is loaded. Taken later it would carry note 4 itself,
    // and the last check would prove nothing.
    const engine::json empty = record.make_info();
    // The second 4 is a duplicate and -3 is negative, so one note remains of the three entries.
    record.load_using_obj(parse(R"({"i": {"0": 4, "1": 4, "2": -3}})"));
    record.load_using_obj(parse("{}"));
    EXPECT_EQ(notes.item_vec(), std::vector{4});
    record.load_using_obj(empty);
    EXPECT_EQ(notes.item_vec(), std::vector{4});
}

} // namespace

} // namespace packbound::testing_gear
