/*
 * Checks the rules of the weekday cube dungeons: when they are free, how an entry is paid and its
 * play counted, what the server's answers change, and what a run gives. Many tests hand the shared
 * manager values as the server would send them; others log in to a scripted server and run frames
 * until it has answered. An entry is paid first and counted second, and it leaves a credit that
 * must be settled before the same dungeon takes its price again. A run reads the chosen dungeon
 * and its play count from the manager when it is reset.
 */
#include "game/contents/cube_dungeon/logic/cube_dungeon_connect_manager.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_entry.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/contents/cube_dungeon/logic/data/cube_dungeon_data.h"
#include "game/contents/cube_dungeon/logic/data/local_data.h"
#include "game/logic/Session.h"
#include "game/logic/dungeon/dungeon_entry_credit.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/reply.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/stages/cube_dungeon/game_data.h"
#include "tests/support/gear_test.h"

namespace packbound::testing_gear {

namespace {

using namespace logic::cube_dungeon;
using logic::cube_dungeon::cube_dungeon_enum;
using cube_dungeon_rules = gear_test;

// The six weekday dungeons, numbered from 0.
constexpr int CUBE_DUNGEONS = 6;

auto& rules() { return cube_dungeon_manager::getInstance(); }

// Takes a dungeon's number from 0 to 5 and finds its row in the special dungeons' table, three
// places further on: dungeon 5 has row 8. Other numbers convert to -1, so callers keep to those
// six.
const logic::dungeon_special::data::dungeon_special_data& row_of(int in_dungeon) {
    return *logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
        cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(in_dungeon));
}

// An entry as its confirmation makes it: paid, then its play counted.
bool enters(const logic::dungeon_special::data::dungeon_special_data& in_row) {
    // The counting needs the result of the paying: a refused entry, or one let in on a credit,
    // leaves the play count as it is.
    const entry_result entered = enter(in_row);
    count_play(in_row, entered);
    return entered != entry_result::refused;
}

// Reads all six at once, so that one comparison also shows a count that changed for the wrong
// dungeon.
std::vector<int> counts() {
    std::vector<int> all;
    for (int index = 0; index < CUBE_DUNGEONS; ++index) all.push_back(rules().play_count_get(index));
    return all;
}

// The slash before and the ending after the name pin it down, so a handler whose name merely
// contains this one is not counted.
std::size_t requests_to(const scripted_server& in_server, std::string_view in_handler) {
    return std::ranges::count_if(in_server.requests(), [&](const std::string& in_request) {
        return in_request.find(std::string("/") + std::string(in_handler) + ".php") != std::string::npos;
    });
}

TEST_F(cube_dungeon_rules, each_dungeon_is_free_on_its_weekday_and_all_on_sunday) {
    // The columns are dungeon numbers, which do not follow the order of the week: Wednesday's is
    // 0, Monday's 1 and Saturday's 5. The days 0 and 8 are no weekdays and free nothing.
    const std::vector<std::pair<int, std::vector<bool>>> days = {
        {cube_dungeon_enum::DB_DAY_SUN, {true, true, true, true, true, true}},
        {cube_dungeon_enum::DB_DAY_MON, {false, true, false, false, false, false}},
        {cube_dungeon_enum::DB_DAY_WED, {true, false, false, false, false, false}},
        {cube_dungeon_enum::DB_DAY_SAT, {false, false, false, false, false, true}},
        {0, {false, false, false, false, false, false}},
        {8, {false, false, false, false, false, false}}};
    for (const auto& [day, free] : days) {
        rules().today_set_from_server(day);
        for (int index = 0; index < CUBE_DUNGEONS; ++index)
            EXPECT_EQ(rules().is_free_enable_day(index), free[index]) << "day " << day << ", dungeon " << index;
        EXPECT_FALSE(rules().is_free_enable_day(-1));
    }
    // A refused day changes nothing: today is still the 8 that the loop set last.
    EXPECT_FALSE(rules().today_set_from_server(-1));
    EXPECT_EQ(rules().today(), 8);
    EXPECT_EQ(cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(2), -1);
    EXPECT_EQ(cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(5), 8);
    // The rows and indexes at either end of the six.
    for (const auto& [row, index] : {std::pair{3, 0}, std::pair{8, 5}, std::pair{9, -1}})
        EXPECT_EQ(cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(row), index) << row;
    for (const auto& [index, row] : {std::pair{0, 3}, std::pair{-1, -1}, std::pair{6, -1}})
        EXPECT_EQ(cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(index), row) << index;
}

TEST_F(cube_dungeon_rules, the_server_s_play_counts_replace_every_count) {
    int refreshes = 0;
    rules().add_event_listener(cube_dungeon_manager::EVENT_REFRESH_PLAY_COUNT, owner(), [&] { ++refreshes; });
    // After its first field an answer holds pairs of dungeon and count: "x|3|5|0|2" gives dungeon
    // 3 five plays and dungeon 0 two. A pair for the unknown dungeon 9 is passed over alone, while
    // a last field without a partner voids the whole answer.
    const std::vector<std::pair<std::string, std::vector<int>>> answers = {
        {"x|3|5|0|2", {2, 0, 0, 5, 0, 0}},
        {"x|3|5|9|4|1|2", {0, 2, 0, 5, 0, 0}},
        {"x|1|4|1", {0, 0, 0, 0, 0, 0}},
        {"x", {0, 0, 0, 0, 0, 0}},
        // A count that is not whole reads 0, not its whole part.
        {"x|3|2.5|1|2", {0, 2, 0, 0, 0, 0}},
    };
    for (const auto& [answer, expected] : answers) {
        // No answer names dungeon 4, so this play must be gone after each of them. Without it, a
        // reading that merely added to the old counts could pass.
        rules().play_count_add(4);
        rules().play_count_set_from_server(logic::network::reply(answer));
        EXPECT_EQ(counts(), expected) << answer;
    }
    // Five rounds of one added play and one answer make five events, not ten.
    EXPECT_EQ(refreshes, 5);
}

TEST_F(cube_dungeon_rules, the_plays_left_never_fall_below_one) {
    // Seven less the count, but at least 1: six plays leave 1, and so do seven and twelve, where
    // the plain difference would be 0 and -5.
    for (const auto& [count, left] : {std::pair{0, 7}, {6, 1}, {7, 1}, {12, 1}}) {
        rules().play_count_set_from_server(logic::network::reply("x|2|" + std::to_string(count)));
        EXPECT_EQ(rules().str_fix_grade(2), lang_text(lang_enum::CUBE_FIX, left));
    }
    // Dungeon 6 is the first number past the last. Each call turns down such a number in its own
    // way: an empty text, a count of -1, a sum of 0 or false.
    EXPECT_EQ(rules().str_fix_grade(6), "");
    EXPECT_EQ(rules().play_count_get(-1), -1);
    EXPECT_EQ(rules().play_count_add(6), 0);
    EXPECT_FALSE(rules().play_count_reset(6));
}

// A failed request turns the game offline in the middle of a run; the run must still know its dungeon.
TEST_F(cube_dungeon_rules, going_offline_forgets_the_server_s_values_but_not_the_chosen_dungeon) {
    // Each value is first set to something other than what going offline leaves, or the checks
    // below would hold without any change.
    rules().dungeon_index = cube_dungeon_enum::INDEX_DUNGEON_FRI;
    rules().free_count_set_from_server(3);
    rules().today_set_from_server(cube_dungeon_enum::DB_DAY_FRI);
    rules().play_count_add(cube_dungeon_enum::INDEX_DUNGEON_FRI);
    logic::Session::getInstance().set_network_disable(true);
    EXPECT_EQ(rules().dungeon_index, cube_dungeon_enum::INDEX_DUNGEON_FRI);
    EXPECT_EQ(rules().free_count(), 0);
    // Offline the day falls back to Monday, not to an unset day.
    EXPECT_EQ(rules().today(), cube_dungeon_enum::DB_DAY_MON);
    EXPECT_EQ(counts(), std::vector<int>(CUBE_DUNGEONS, 0));

    // A full reset, unlike going offline, lets go of the chosen dungeon as well.
    game_manager::getInstance().reset_saved_data(false, false);
    EXPECT_EQ(rules().dungeon_index, -1);
}

TEST_F(cube_dungeon_rules, an_entry_is_paid_free_then_by_key_then_in_starstones) {
    rules().today_set_from_server(cube_dungeon_enum::DB_DAY_WED);
    rules().free_count_set_from_server(2);
    purse().key_add(3, "");
    purse().ruby_add(200, "");

    // Wednesday's dungeon on its own day takes one of the two free entries and leaves the keys
    // alone.
    EXPECT_TRUE(enters(row_of(cube_dungeon_enum::INDEX_DUNGEON_WED)));
    EXPECT_EQ(rules().free_count(), 1);
    EXPECT_EQ(purse().key(), 3);
    EXPECT_EQ(rules().dungeon_index, cube_dungeon_enum::INDEX_DUNGEON_WED);
    EXPECT_EQ(rules().play_count_get(cube_dungeon_enum::INDEX_DUNGEON_WED), 1);
    EXPECT_EQ(game_manager::getInstance().game_type(), game_enum::GAME_TYPE_CUBE_DUNGEON);

    // Monday's dungeon is not free on a Wednesday, so it costs a key even though a free entry is
    // left.
    EXPECT_TRUE(enters(row_of(cube_dungeon_enum::INDEX_DUNGEON_MON)));
    EXPECT_EQ(purse().key(), 2);
    EXPECT_EQ(rules().free_count(), 1);
    EXPECT_EQ(rules().play_count_get(cube_dungeon_enum::INDEX_DUNGEON_MON), 1);
    // Both credits are closed here. Left open, Monday's would let the next entry in for nothing,
    // and the price in rubies would never be asked.
    settle_entry(cube_dungeon_enum::INDEX_DUNGEON_WED);
    settle_entry(cube_dungeon_enum::INDEX_DUNGEON_MON);

    purse().key_sub(2, "");
    EXPECT_EQ(entry_payment_for(row_of(cube_dungeon_enum::INDEX_DUNGEON_MON)), entry_payment::currency);
    EXPECT_TRUE(enters(row_of(cube_dungeon_enum::INDEX_DUNGEON_MON)));
    // The entry cost 150 of the 200. The 50 left do not cover another, so the next one is refused
    // and neither the rubies nor the count move.
    EXPECT_EQ(purse().ruby(), 50);
    settle_entry(cube_dungeon_enum::INDEX_DUNGEON_MON);
    EXPECT_FALSE(enters(row_of(cube_dungeon_enum::INDEX_DUNGEON_MON)));
    EXPECT_EQ(purse().ruby(), 50);
    EXPECT_EQ(rules().play_count_get(cube_dungeon_enum::INDEX_DUNGEON_MON), 2);
}

// An entry whose run never began, as when the game ends on the way, is owed: the next entry into
// that dungeon costs nothing and counts no second play, while the other dungeons still take their price.
TEST_F(cube_dungeon_rules, an_entry_whose_run_never_began_lets_the_next_one_into_that_dungeon_in_for_nothing) {
    purse().key_add(3, "");
    ASSERT_TRUE(enters(row_of(cube_dungeon_enum::INDEX_DUNGEON_SAT)));
    EXPECT_EQ(purse().key(), 2);
    EXPECT_TRUE(holds_credit(row_of(cube_dungeon_enum::INDEX_DUNGEON_SAT)));
    EXPECT_FALSE(holds_credit(row_of(cube_dungeon_enum::INDEX_DUNGEON_MON)));
    // The credit comes before the keys: two are still there, yet this dungeon asks for none.
    EXPECT_EQ(entry_payment_for(row_of(cube_dungeon_enum::INDEX_DUNGEON_SAT)), entry_payment::free);
    EXPECT_EQ(entry_payment_for(row_of(cube_dungeon_enum::INDEX_DUNGEON_MON)), entry_payment::keys);

    // The owed entry outlives a restart.
    engine::json saved = logic::dungeon::dungeon_entry_credit::getInstance().save();
    // Loading an empty object drops the credit, so its return after the next load can only come
    // from the saved form.
    logic::dungeon::dungeon_entry_credit::getInstance().load(engine::json::object());
    EXPECT_FALSE(holds_credit(row_of(cube_dungeon_enum::INDEX_DUNGEON_SAT)));
    logic::dungeon::dungeon_entry_credit::getInstance().load(saved);
    EXPECT_TRUE(holds_credit(row_of(cube_dungeon_enum::INDEX_DUNGEON_SAT)));

    // Let in on the credit, so keys and count stay at 2 and 1. Once this entry is settled, the
    // third one pays again and counts as the second play.
    ASSERT_TRUE(enters(row_of(cube_dungeon_enum::INDEX_DUNGEON_SAT)));
    EXPECT_EQ(purse().key(), 2);
    EXPECT_EQ(rules().play_count_get(cube_dungeon_enum::INDEX_DUNGEON_SAT), 1);
    settle_entry(cube_dungeon_enum::INDEX_DUNGEON_SAT);
    EXPECT_FALSE(holds_credit(row_of(cube_dungeon_enum::INDEX_DUNGEON_SAT)));
    ASSERT_TRUE(enters(row_of(cube_dungeon_enum::INDEX_DUNGEON_SAT)));
    EXPECT_EQ(purse().key(), 1);
    EXPECT_EQ(rules().play_count_get(cube_dungeon_enum::INDEX_DUNGEON_SAT), 2);
}

// The five-act dungeons' credit, kept for the mode as a whole, reads as before beside a weekday dungeon's.
TEST_F(cube_dungeon_rules, the_owed_entries_of_the_other_modes_keep_their_saved_form) {
    auto& credit = logic::dungeon::dungeon_entry_credit::getInstance();
    // A saved form without the "d" list still loads, and then no single dungeon is owed anything.
    credit.load(*engine::json::parse(R"({"p":true,"t":[2]})"));
    EXPECT_TRUE(credit.is_paid(game_enum::GAME_TYPE_DUNGEON));
    EXPECT_TRUE(credit.is_paid(2));
    EXPECT_FALSE(credit.is_paid(game_enum::GAME_TYPE_CUBE_DUNGEON, cube_dungeon_enum::INDEX_DUNGEON_SAT));
    credit.set_paid(game_enum::GAME_TYPE_CUBE_DUNGEON, cube_dungeon_enum::INDEX_DUNGEON_SAT);
    // Each "d" element pairs a game type with a dungeon: 6 is the cube dungeon's type and 5
    // Saturday's dungeon.
    EXPECT_EQ(credit.save().dump(), R"({"p":true,"t":[2],"d":[[6,5]]})");
    credit.settle(game_enum::GAME_TYPE_DUNGEON);
    credit.load(credit.save());
    EXPECT_FALSE(credit.is_paid(game_enum::GAME_TYPE_DUNGEON));
    EXPECT_TRUE(credit.is_paid(game_enum::GAME_TYPE_CUBE_DUNGEON, cube_dungeon_enum::INDEX_DUNGEON_SAT));
    // A credit for one dungeon is no credit for its mode as a whole.
    EXPECT_FALSE(credit.is_paid(game_enum::GAME_TYPE_CUBE_DUNGEON));
}

// A wipe, as when the game-service account changes, takes the owed entries with it: the next account pays.
TEST_F(cube_dungeon_rules, a_wipe_of_the_player_s_state_forgets_the_owed_entries) {
    auto& credit = logic::dungeon::dungeon_entry_credit::getInstance();
    // One credit of each kind, for a whole mode and for a single dungeon, as they are kept apart
    // and the wipe must reach both.
    credit.set_paid(game_enum::GAME_TYPE_DUNGEON);
    credit.set_paid(game_enum::GAME_TYPE_CUBE_DUNGEON, cube_dungeon_enum::INDEX_DUNGEON_SAT);
    game_manager::getInstance().reset_saved_data(false, false);
    EXPECT_FALSE(credit.is_paid(game_enum::GAME_TYPE_DUNGEON));
    EXPECT_FALSE(holds_credit(row_of(cube_dungeon_enum::INDEX_DUNGEON_SAT)));
    EXPECT_EQ(credit.save().dump(), R"({"p":false,"t":[],"d":[]})");
}

TEST_F(cube_dungeon_rules, the_counts_and_the_free_entries_go_to_the_server) {
    // Each request gets this same answer and reads it in its own way: as free entries it means 2
    // left and day 4, a Wednesday; as play counts it means four plays in dungeon 2.
    log_in("x|2|4");
    cube_dungeon_connect_manager::getInstance().free_count_refresh();
    run(0.3);
    EXPECT_EQ(rules().free_count(), 2);
    EXPECT_EQ(rules().today(), cube_dungeon_enum::DB_DAY_WED);
    EXPECT_EQ(rules().play_count_get(2), 4); // the same answer, read as one pair
    EXPECT_TRUE(rules().free_count_use());
    // The new count is returned at once, before the server has answered.
    EXPECT_EQ(rules().play_count_add(2), 5);
    EXPECT_TRUE(rules().play_count_reset(2));
    run(0.3);
    for (const char* handler :
         {"day_dungeon_free_refresh_req", "day_dungeon_play_count_get_req", "day_dungeon_free_sub_req",
          "day_dungeon_play_count_add_req", "day_dungeon_play_count_reset_req"})
        EXPECT_EQ(requests_to(*server, handler), 1u) << handler;
    EXPECT_EQ(rules().free_count(), 2); // the spend's answer gives the count left
}

// Empty slots are left out; a missing key, or one that holds no number, is monster 0; a level is cut to a whole one.
TEST_F(cube_dungeon_rules, a_dungeon_row_reads_only_numbers_and_keeps_its_slots_order) {
    const std::optional<engine::json> record =
        engine::json::parse(R"({"i": 2, "m_l": 45.9, "m_i1": 5, "m_i2": "7", "m_i3": -1})");
    ASSERT_TRUE(record);
    contents::cube_dungeon::logic::data::cube_dungeon_data row;
    ASSERT_TRUE(row.load(*record));
    EXPECT_EQ(row.index(), 2);
    EXPECT_EQ(row.monster_lv(), 45);
    // The 5 is the first slot and the first 0 the text "7". The -1 marks an empty slot and leaves
    // no entry, so the last 0 stands for a slot whose key the record lacks.
    EXPECT_EQ(row.monster_index_vec(), (std::vector<int>{5, 0, 0}));
}

// A negative index finds nothing, even a row that holds one; of two rows of one index the first is found.
TEST_F(cube_dungeon_rules, a_dungeon_lookup_refuses_a_negative_index_and_takes_the_first_row_of_a_whole_reading) {
    const std::optional<engine::json> rows =
        engine::json::parse(R"([{"i": -1, "m_l": 1}, {"i": 2, "m_l": 10}, {"i": 2, "m_l": 20}])");
    ASSERT_TRUE(rows);
    contents::cube_dungeon::logic::data::local_data table;
    ASSERT_TRUE(table.load_document(*rows));
    // The row with index -1 was loaded, but a negative index is refused before it could match.
    EXPECT_EQ(table.get_data_using_index(-1), nullptr);
    ASSERT_NE(table.get_data_using_index(2), nullptr);
    EXPECT_EQ(table.get_data_using_index(2)->monster_lv(), 10);
    EXPECT_EQ(table.get_data_using_index(6), nullptr);

    // A null element makes no row: the reading fails there, keeping the rows before it.
    const std::optional<engine::json> broken = engine::json::parse(R"([{"i": 3, "m_l": 45}, null, {"i": 4}])");
    ASSERT_TRUE(broken);
    EXPECT_FALSE(table.load_document(*broken));
    // The second reading replaced the rows of the first and stopped at the null: row 3 stays and
    // row 4 is never reached.
    ASSERT_EQ(table.data().size(), 1U);
    EXPECT_EQ(table.data()[0].index(), 3);
}

TEST_F(cube_dungeon_rules, a_negative_free_count_from_the_server_leaves_the_count_as_it_was) {
    // The answer's two fields are judged apart: the count of -1 is ignored, while day 3, Tuesday,
    // is still taken.
    log_in("x|-1|3");
    ASSERT_TRUE(rules().free_count_set_from_server(3));
    cube_dungeon_connect_manager::getInstance().free_count_refresh();
    run(0.3);
    EXPECT_EQ(rules().free_count(), 3);
    EXPECT_EQ(rules().today(), cube_dungeon_enum::DB_DAY_TUE);
    // The spend's answer alike.
    EXPECT_TRUE(rules().free_count_use());
    run(0.3);
    EXPECT_EQ(rules().free_count(), 2);
}

// The count goes back to 0 when the seventh run begins, whatever follows.
TEST_F(cube_dungeon_rules, the_seventh_entry_makes_the_grade_a_cube_certain_and_its_start_spends_that) {
    rules().dungeon_index = cube_dungeon_enum::INDEX_DUNGEON_THU;
    const auto run = engine::make<stages::cube_dungeon::game_data>();
    // Six plays are one short, so this reset neither marks the run nor touches the count. The
    // seventh play makes the next reset do both.
    rules().play_count_set_from_server(logic::network::reply("x|3|6"));
    run->reset();
    EXPECT_FALSE(run->is_fix_cube_grade_a());
    EXPECT_EQ(rules().play_count_get(cube_dungeon_enum::INDEX_DUNGEON_THU), 6);
    rules().play_count_add(cube_dungeon_enum::INDEX_DUNGEON_THU);
    run->reset();
    EXPECT_TRUE(run->is_fix_cube_grade_a());
    EXPECT_EQ(rules().play_count_get(cube_dungeon_enum::INDEX_DUNGEON_THU), 0);

    const int cube = 41;
    ASSERT_TRUE(run->push_reward({obj::reward_enum::TYPE_CUBE, cube, 1, 1, cube_bag().make_info(cube)}));
    EXPECT_FALSE(run->take_reward()) << "a lost run";
    EXPECT_EQ(rules().play_count_get(cube_dungeon_enum::INDEX_DUNGEON_THU), 0);
    // The count is 0 by now, so a reset finds no reason to set the mark again.
    run->reset();
    EXPECT_FALSE(run->is_fix_cube_grade_a()) << "the mark went with the lost run";
}

TEST_F(cube_dungeon_rules, only_a_cleared_run_pays_its_cube_and_only_once) {
    const auto run = engine::make<stages::cube_dungeon::game_data>();
    run->reset();
    const int cube = 11;
    EXPECT_TRUE(run->push_reward({obj::reward_enum::TYPE_CUBE, cube, 1, 1, cube_bag().make_info(cube)}));
    // A run holds one cube at most; the second is turned away and the first kept.
    EXPECT_FALSE(run->push_reward({obj::reward_enum::TYPE_CUBE, cube, 1, 1, cube_bag().make_info(cube)}));
    EXPECT_FALSE(run->take_reward());
    EXPECT_TRUE(cube_bag().item_vec().empty());

    // Phase 2 is what makes the run count as cleared. Before it, taking the reward gave nothing
    // but did not lose the cube, which is still there to be paid now.
    run->wave_phase = 2;
    EXPECT_TRUE(run->take_reward());
    EXPECT_FALSE(run->take_reward());
    ASSERT_EQ(cube_bag().item_vec().size(), 1u);
    EXPECT_EQ(cube_bag().item_vec().front()->obj_index(), cube);
}

} // namespace

} // namespace packbound::testing_gear
