/*
 * Drives the player's balances and the saved options through their public calls, then restarts the
 * game or loads a record to see what was really kept. Both objects are singletons reached through
 * two short helpers, so a test sees whatever its earlier lines left in them. Changes travel two
 * ways: out through refresh events, which the tests count, and into the save, which is read back
 * after restart().
 */
#include "game/logic/user/user_data.h"

#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/shop/shop_enum.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "tests/support/rules_test.h"

#include <cmath>

namespace {

using namespace packbound;
using logic::user::user_data;
using user_data_test = rules_test;

user_data& player() { return user_data::getInstance(); }
logic::game::save_data& options() { return logic::game::save_data::getInstance(); }

// The listener must hear two refreshes: the 100 added and the 40 paid. Refused amounts and a price
// of 0 change nothing, so they raise no event, and the balance read after the restart is 100 - 40
// = 60.
TEST_F(user_data_test, only_sound_amounts_change_a_balance_and_each_change_is_saved) {
    int refreshes = 0;
    player().add_event_listener(EventIDManager::REFRESH_GOLD, owner(), [&] { ++refreshes; });
    player().gold_add(100, "");
    // Zero, a negative, NaN and infinity are refused for adding and for taking alike. NaN needs a
    // check of its own kind, since every ordered comparison with it is false.
    for (const double amount : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(player().gold_add(amount, ""));
        EXPECT_FALSE(player().gold_sub(amount, ""));
    }
    EXPECT_FALSE(player().gold_sub(101, ""));
    // A price of 0 counts as paid, although gold_sub refuses an amount of 0.
    EXPECT_TRUE(player().sub_cost(logic::shop::shop_enum::PAY_TYPE_GOLD, 0, ""));
    // A pay type of 2 fails silently, while a ruby price the player cannot meet also opens the
    // common popup. The popup is therefore checked before and after the ruby call.
    EXPECT_FALSE(player().sub_cost(2, 1, ""));
    EXPECT_FALSE(did_open(popup_enums::POPUP_COMMON));
    EXPECT_FALSE(player().sub_cost(logic::shop::shop_enum::PAY_TYPE_RUBY, 1, ""));
    EXPECT_TRUE(did_open(popup_enums::POPUP_COMMON));
    EXPECT_TRUE(player().sub_cost(logic::shop::shop_enum::PAY_TYPE_GOLD, 40, ""));
    EXPECT_EQ(refreshes, 2);
    restart();
    EXPECT_EQ(player().gold(), 60);
}

TEST_F(user_data_test, an_older_record_loads_with_its_balances_repaired) {
    // A negative balance becomes 0, a number held as text becomes a number ("2" to 2), and keys
    // the record lacks appear in the next save with their fallbacks.
    player().load(parse(R"({"uid": "t1234567890123456", "s_v": 3, "gold": -5, "ruby": 10, "key": "2"})"));
    EXPECT_EQ(player().save(), parse(R"({"uid": "t1234567890123456", "s_v": 3, "gold": 0, "ruby": 10, "key": 2,
                                         "is_recent_login_offline": false, "p_p_u": ""})"));
    // Groups of four are cut from the front. The leading letter stays with the first group without
    // being counted, and a short rest stands alone, as the 9 does below.
    EXPECT_EQ(player().uid_seperate(), "t1234-5678-9012-3456");
    player().uid("123456789");
    EXPECT_EQ(player().uid_seperate(), "1234-5678-9");
    // Only the first change to offline raises the version, from the loaded 3 to 4. A second call
    // while already offline returns false and leaves it there.
    EXPECT_TRUE(player().login_offline(true));
    EXPECT_FALSE(player().login_offline(true));
    EXPECT_EQ(player().save_version(), 4);
}

// Going offline without counting (a stop popup) must not make the reconnection lower the version below its own.
TEST_F(user_data_test, coming_back_online_takes_back_only_the_raise_of_going_offline) {
    // Counting goes 5, 6 and back to 5; without counting the version stays at 5 throughout. Both
    // rounds set the flag and the version anew, so the second does not depend on the first.
    for (const bool does_count : {true, false}) {
        player().is_recent_login_offline(false);
        player().save_version(5);
        player().login_offline(does_count);
        EXPECT_EQ(player().save_version(), does_count ? 6 : 5);
        player().reconnect();
        EXPECT_EQ(player().save_version(), 5) << does_count;
        EXPECT_FALSE(player().is_recent_login_offline());
    }
}

TEST_F(user_data_test, the_speed_cycles_through_what_the_mode_offers) {
    // Collects the speed after each successful toggle, at most four of them. A refused toggle ends
    // the list early, which then fails the comparison by its length.
    const auto cycle = [] {
        std::vector<double> speeds;
        for (int step = 0; step < 4 && options().toggle_game_speed(); ++step) speeds.push_back(options().game_speed());
        return speeds;
    };
    // The first list ends on 2, so the normal mode carries on from there to 3.5, which the earlier
    // cycle did not offer, and then wraps to 1.
    EXPECT_EQ(cycle(), (std::vector<double>{2, 1, 1.5, 2}));
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_NORMAL);
    EXPECT_EQ(cycle(), (std::vector<double>{3.5, 1, 1.5, 2}));
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    // No toggle comes before this: the last cycle left the speed at 2, yet this mode reads 1.5.
    EXPECT_EQ(options().game_speed(), 1.5);
}

TEST_F(user_data_test, settings_survive_a_restart_and_a_reset_clears_only_the_cooldowns) {
    options().use_effect(false);
    options().control_type(game_enum::CONTROL_TYPE_MANUAL);
    EXPECT_TRUE(options().ad_cooltime_end_sec_update(1));
    EXPECT_FALSE(options().ad_cooltime_end_sec_update(7));
    restart();
    // The record holds the moment the cooldown ends, not the time left, so it keeps its meaning
    // across a restart: 900 seconds after START_TIME.
    EXPECT_EQ(options().make_info()["ad_g_s"].as_number(), START_TIME + 900);
    options().reset(true);
    EXPECT_EQ(options().ad_cooltime_end_sec(1), 0);
    EXPECT_FALSE(options().use_effect());
    EXPECT_EQ(options().control_type(), game_enum::CONTROL_TYPE_MANUAL);
}

// Keys an older or damaged record lacks read as off and zero, the two later ones keep their defaults, and only a
// speed type of the table is taken.
TEST_F(user_data_test, a_record_without_keys_loads_its_fallbacks_and_a_wrong_speed_is_ignored) {
    const auto ear = engine::make<engine::object>();
    int refreshes = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REFRESH_SPEED, ear, [&] { ++refreshes; });
    // The speed type is valid and is kept. The cooldown holds text that is no number, so it reads
    // as 0 and does not make the whole record fail.
    ASSERT_TRUE(options().set_info(engine::json::object({{"g_s_t", 3}, {"ad_r_s", "soon"}})));
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(options().use_bgm());
    EXPECT_FALSE(options().use_effect());
    EXPECT_EQ(options().game_speed_type(), 3);
    EXPECT_EQ(options().control_type(), 0);
    EXPECT_EQ(options().ad_cooltime_end_sec(0), 0);
    EXPECT_EQ(options().need_save_game_mode(), -1);
    EXPECT_FALSE(options().did_show_update_notice());

    // A type outside the table leaves the old one in place and raises no refresh, so the count
    // stays at the one from loading.
    options().game_speed_type(7);
    EXPECT_EQ(options().game_speed_type(), 3);
    EXPECT_EQ(options().game_speed(), 3.5);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(options().set_info(engine::json()));
    // The callback refers to a local counter, so it is taken off before that counter goes out of
    // scope.
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_REFRESH_SPEED, ear);
}

} // namespace
