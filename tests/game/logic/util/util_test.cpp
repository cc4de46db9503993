/*
 * Checks the small helpers for random numbers, rectangles, texts, dates and delayed calls, mostly
 * at their edges. The text helpers share one table of made and expected strings. The delayed calls
 * need the engine's clock, so those tests set a timeout, run the engine for a while and read which
 * callbacks left a letter in a string.
 */
#include "game/logic/util/util.h"

#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/timeout_obj.h"
#include "game/logic/util/user_currency.h"
#include "game/logic/util/util_time.h"
#include "tests/support/engine_test.h"

namespace packbound {
namespace {

using util_test = engine_test;

// The ends get half the share of an inner value, as when a fraction of the span is rounded to the
// nearest whole number. From 1 to 3 the span is 2: 1 and 3 each own half a unit (0.25), and 2 owns
// a whole one (0.5).
TEST_F(util_test, rand_int_gives_its_bounds_half_weight_in_either_order) {
    // With this many rolls the standard deviation of a share is at most about 0.0035, so the
    // tolerance of 0.02 lies more than five deviations out and chance hardly ever fails the test.
    constexpr int ROLLS = 20000;
    for (const auto& [max, min] : {std::pair{3, 1}, std::pair{1, 3}}) {
        double counts[4] = {};
        for (int roll = 0; roll < ROLLS; ++roll) ++counts[game_util::rand_int(max, min)];
        EXPECT_NEAR(counts[1] / ROLLS, 0.25, 0.02);
        EXPECT_NEAR(counts[2] / ROLLS, 0.5, 0.02);
        EXPECT_NEAR(counts[3] / ROLLS, 0.25, 0.02);
    }
}

TEST_F(util_test, edges_are_inside_but_do_not_collide) {
    // The first box ends at x = 10, where the second begins: a shared edge is no collision, while
    // an overlap of one unit is. For a point the same edge does count as inside.
    EXPECT_FALSE(game_util::is_collision_rect({0, 0, 10, 10}, {10, 0, 10, 10}));
    EXPECT_TRUE(game_util::is_collision_rect({0, 0, 10, 10}, {9, 9, 10, 10}));
    EXPECT_TRUE(game_util::is_inside({10, 5}, {0, 0, 10, 10}, false));
}

TEST_F(util_test, texts_come_out_as_the_player_reads_them) {
    // Set before the table, because the helpers run while the table is being built and not in the
    // loop below.
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
    // Worth knowing: 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds. The brief form
    // shows two units at most and drops an empty second one. Negative numbers are not grouped,
    // shortening counts characters and not bytes, and a position past the end appends. fill_text
    // replaces only the first occurrence of a mark and leaves a mark without a value as it stands.
    const std::pair<std::string, std::string> cases[] = {
        {UserCurrency::thousandsSeperate(999), "999"},
        {UserCurrency::thousandsSeperate(1000), "1,000"},
        {UserCurrency::thousandsSeperate(100000), "100,000"},
        {UserCurrency::thousandsSeperate(1e12), "1,000,000,000,000"},
        {UserCurrency::thousandsSeperate(-12345), "-12345"},
        {UserCurrency::thousandsSeperate(1e6, "."), "1.000.000"},
        {util_time::time_to_str_num(93784), "1d02:03:04"},
        {util_time::time_to_str_num(7384), "02:03:04"},
        {util_time::time_to_str_num(0.5), ""},
        {util_time::time_to_str_brief(93784), "01d 02h"},
        {util_time::time_to_str_brief(86400), "01d"},
        {util_time::time_to_str_brief(7384), "02h 03m"},
        {util_time::time_to_str_brief(184), "03m 04s"},
        {util_time::time_to_str_brief(0), "00s"},
        {util_time::time_to_str_brief(-1), ""},
        {game_util::make_num_str(5, 3), "005"},
        {game_util::make_num_str(1234, 3), "1234"},
        {game_util::set_reduce_str("あいうえお", 3), "あいう.."},
        {game_util::set_char_at("abc", "x", 5), "abcx"},
        {fill_text("{1} {0} {0} {3}", 2.5, "Pip", 7), "Pip 2.5 {0} {3}"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST_F(util_test, calendar_days_are_counted_with_both_ends) {
    // calc_interval takes milliseconds, while START_TIME and DAY are in seconds.
    const double noon = START_TIME * 1000;
    const double day = util_time::DAY * 1000.0;
    EXPECT_EQ(util_time::calc_interval(noon, noon), 1);
    EXPECT_EQ(util_time::calc_interval(noon, noon + 31 * day), 32);
    // An end two days before the start would give -2 + 1 = -1 by the same count; the result is 0
    // instead.
    EXPECT_EQ(util_time::calc_interval(noon + 2 * day, noon), 0);
}

TEST_F(util_test, a_timeout_holds_only_its_latest_call) {
    std::string calls;
    timeout_obj timeout;
    EXPECT_FALSE(timeout.clear_timeout());
    timeout.set_timeout({owner(), [&] { calls += "f"; }}, 100);
    timeout.set_timeout({owner(), [&] { calls += "g"; }}, 50);
    // An empty callback is refused and does not disturb the pending call, so "g" is still heard.
    EXPECT_FALSE(timeout.set_timeout({}, 10));
    // Delays are in milliseconds but run() takes seconds: 0.2 outlasts both delays, so "f" would
    // have shown up had it survived.
    run(0.2);
    EXPECT_EQ(calls, "g");
}

TEST_F(util_test, a_timeout_hands_its_values_to_the_call_and_refuses_more_than_ten) {
    timeout_obj timeout;
    // clear() succeeds with nothing pending, unlike clear_timeout() on a fresh object.
    EXPECT_TRUE(timeout.clear());
    std::string calls;
    timeout.set_timeout(
        engine::callback<int, std::string>(
            owner(), [&](int in_count, const std::string& in_name) { calls += in_name + std::to_string(in_count); }),
        10, 4, std::string("d"));
    run(0.05);
    EXPECT_EQ(calls, "d4");
    // A call that has already fired still counts as something to clear.
    EXPECT_TRUE(timeout.clear_timeout());

    timeout.set_timeout({owner(), [&] { calls += "f"; }}, 10);
    // Eleven values are one too many. The pending "f" is lost as well, since the string is still
    // "d4" after its delay has passed.
    EXPECT_THROW(timeout.set_timeout(engine::callback<>(owner(), [] {}), 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11),
                 std::length_error);
    run(0.05);
    EXPECT_EQ(calls, "d4");
}

} // namespace
} // namespace packbound
