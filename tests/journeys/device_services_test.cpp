/*
 * Takes a signed-in game through rewarded adverts, the loss of focus, score and achievement
 * records, and the analytics log. Each test sends its request to a shared manager, moves the game
 * on with `game->run`, then checks the balance, the popups shown, the events heard or the log
 * written. Listeners have to be registered before the step that fires them. The lengths of the
 * runs matter too, as several checks stand just before or just after a deadline.
 */
#include "engine/device/common_services.h"
#include "engine/device/game_service.h"
#include "engine/device/rewarded_video.h"
#include "engine/runtime/files.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/handler/device/device_popups.h"
#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/leaderboard/leaderboard_enum.h"
#include "game/logic/leaderboard/leaderboard_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/roulette/roulette_connect_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/login_test.h"
#include "tools/drive/popup_lookup.h"

#include <gmock/gmock.h>

namespace {

using namespace packbound;
using namespace logic::ad::ad_enum;
using logic::ad::ad_manager;

constexpr double ADVERT_SECONDS = engine::device::rewarded_video::SECONDS;

// GoogleTest builds a new fixture for each test, so `announced` starts empty every time.
class device_services : public login_test {
protected:
    void SetUp() override { enter(); }

    // Seconds left before the type may be watched again; the result is negative once the end time
    // has passed.
    static double cooldown(int in_type) {
        return logic::game::save_data::getInstance().ad_cooltime_end_sec(in_type) -
               game_manager::getInstance().current_date_sec();
    }

    // Notes each advert that the game says was watched in battle, by its type.
    void hear_battle_adverts() {
        // Call this before the advert is shown. In a test that skips it, `announced` stays empty
        // whatever the game pays.
        ad_manager::getInstance().add_event_listener(ad_manager::EVENT_AD_COMPLETE_GAME, owner(),
                                                     [this](int in_type) { announced.push_back(in_type); });
    }
    std::vector<int> announced;
};

TEST_F(device_services, a_watched_advert_pays_and_rests) {
    // The button re-reads its cooldown before the message is up.
    std::vector<bool> message_up_at_refresh;
    // One entry is added per refresh, so the later comparison with a single `false` also proves
    // that the refresh came exactly once.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REFRESH_AD_COOLTIME, owner(), [&] {
        message_up_at_refresh.push_back(drive::popup_lookup::get_popup(popup_enums::POPUP_COMMON) != nullptr);
    });
    ad_manager::getInstance().dispatch_show_ad(AD_TYPE_RUBY, AD_SHOW_TYPE_SHOP);
    // Stops one second short of the advert's end, where the balance must still be 200. The next
    // two seconds cross the end and add 5.
    game->run(ADVERT_SECONDS - 1);
    EXPECT_EQ(game->state().ruby, 200);
    game->run(2);
    EXPECT_EQ(game->state().ruby, 205);
    // The advert ended about a second before this reading, so 899 left means a rest of about 900
    // seconds.
    EXPECT_NEAR(cooldown(AD_TYPE_RUBY), 899, 1.5);
    EXPECT_FALSE(game->state().loading);
    EXPECT_EQ(message_up_at_refresh, std::vector{false});
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_RUBY_GET, AD_REWARD_RUBY)));

    // The ruby advert is still resting here, so this also shows that its cooldown does not hold
    // back another type.
    ad_manager::getInstance().dispatch_show_ad(AD_TYPE_ROULETTTE, AD_SHOW_TYPE_SHOP);
    game->run(ADVERT_SECONDS + 1);
    EXPECT_EQ(logic::roulette::roulette_connect_manager::getInstance().free_count(), 1);
}

// The notice is one fixed text in every language.
TEST_F(device_services, an_advert_asked_for_without_a_network_says_so_in_its_fixed_words) {
    engine::device::common_services::getInstance().is_in_flight_mode = true;
    ad_manager::getInstance().dispatch_show_ad(AD_TYPE_RUBY, AD_SHOW_TYPE_SHOP);
    game->run(1);
    EXPECT_TRUE(shows("죄송합니다.\n인터넷에 접속되어 있어야 해요."));
    EXPECT_FALSE(game->state().loading);
    EXPECT_EQ(game->state().ruby, 200);
}

TEST_F(device_services, each_roulette_advert_watched_back_to_back_earns_its_spin) {
    for (int advert = 1; advert <= 3; ++advert) {
        ad_manager::getInstance().dispatch_show_ad(AD_TYPE_ROULETTTE, AD_SHOW_TYPE_SHOP);
        // The extra half second lets the advert finish before the next request. Spins add up over
        // the loop: 1, 2, then 3.
        game->run(ADVERT_SECONDS + 0.5);
        EXPECT_EQ(logic::roulette::roulette_connect_manager::getInstance().free_count(), advert);
    }
}

TEST_F(device_services, an_advert_that_ends_in_the_background_pays_once_on_return) {
    hear_battle_adverts();
    ad_manager::getInstance().dispatch_show_ad(AD_TYPE_GOLD, AD_SHOW_TYPE_GAME);
    game->deactivate();
    game->run(ADVERT_SECONDS + 1);
    EXPECT_TRUE(announced.empty());
    // The first return delivers the held reward; the second would add a duplicate entry if that
    // reward were still pending.
    for (int visit = 0; visit < 2; ++visit) {
        game->activate();
        game->run(1);
    }
    EXPECT_EQ(announced, std::vector{AD_TYPE_GOLD});
    EXPECT_LT(cooldown(AD_TYPE_GOLD), 0) << "an advert in battle has no cooldown";
}

// A success that comes in the background after its video was given up pays nothing, then or with a later video.
TEST_F(device_services, a_late_success_for_a_video_given_up_pays_no_later_video) {
    hear_battle_adverts();
    ad_manager::getInstance().dispatch_show_ad(AD_TYPE_GOLD, AD_SHOW_TYPE_GAME);
    game->deactivate();
    game->run(1);
    game->activate();
    game->run(1);
    // The return after one second gave the video up. This second absence outlasts its full length,
    // so its success arrives in the background.
    game->deactivate();
    game->run(ADVERT_SECONDS);
    game->activate();
    game->run(1);

    // A different type is used, so a leftover gold success or an early ruby one would both show up
    // in `announced`.
    ad_manager::getInstance().dispatch_show_ad(AD_TYPE_RUBY, AD_SHOW_TYPE_GAME);
    game->deactivate();
    game->run(1);
    game->activate();
    game->run(1);
    EXPECT_TRUE(announced.empty()) << "the second video was left before its end";
    // Runs a full advert length in the foreground, so the second video's own end passes without
    // paying as well.
    game->run(ADVERT_SECONDS);
    EXPECT_TRUE(announced.empty());
}

TEST_F(device_services, the_first_loss_of_focus_after_signing_in_pauses_the_game) {
    bool did_pause = false;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_DEACTIVATE, owner(), [&] { did_pause = true; });
    game->deactivate();
    EXPECT_TRUE(did_pause);
}

TEST_F(device_services, scores_and_achievements_are_recorded_only_where_allowed_and_can_be_looked_at) {
    using namespace logic::leaderboard;
    auto& boards = leaderboard_manager::getInstance();
    auto& achievements = logic::achievement::achievement_manager::getInstance();
    auto& service = engine::device::game_service::getInstance();
    EXPECT_FALSE(boards.clear_stage(2, 99)) << "not from the prologue";
    // Scores are refused until the stage changes, so this must come before the calls below.
    stage_manager::getInstance().change_stage(stage_enum::ID_WORLD);

    boards.clear_stage(1, 37);
    boards.clear_stage(3, 50);
    boards.boss_dungeon_end(2, 4);
    EXPECT_FALSE(boards.boss_dungeon_end(100000, 0));
    EXPECT_FALSE(achievements.check_complete_stage_clear(3, 100));
    EXPECT_TRUE(achievements.check_complete_stage_clear(1, 100));
    // 137 is 1 * 100 + 37. By the same sum the refused (2, 99) would give 299 and (3, 50) would
    // give 350; both are higher, so neither was recorded.
    EXPECT_EQ(service.best_score(leaderboard_enum::ID_STAGE()), 137);
    EXPECT_EQ(service.best_score(leaderboard_enum::ID_BOSS_DUNGEON()), 304);
    EXPECT_TRUE(service.is_unlocked(logic::achievement::achievement_enum::ID_STAGE_100_HARD_CLEAR));
    EXPECT_EQ(achievements.str_condition(0, 30), "몬스터 30마리 처치하기");

    boards.dispatch_show();
    EXPECT_TRUE(await_popup(handler::device::device_popups::POPUP_LEADERBOARDS));
    achievements.dispatch_show();
    EXPECT_TRUE(await_popup(handler::device::device_popups::POPUP_ACHIEVEMENTS));
}

TEST_F(device_services, analytics_events_leave_three_seconds_apart_and_page_views_at_once) {
    // Lets the start-up hits go out first, so that the spacing measured below starts with the
    // test's own events.
    game->run(10);
    const auto hits = [&] { return engine::read_file(data_dir + "/analytics.log").value_or(""); };
    EXPECT_THAT(hits(), testing::StartsWith("t=pageview&dp=game%20init\n"));
    auto& reports = logic::log::log::getInstance();
    // The value is cut to a whole number, 2.7 becoming `ev=2`, and the empty label leaves no `el`
    // field.
    reports.track_event("a", "first", "", 2.7);
    // An event with an empty action is dropped: it writes no line and does not delay "second" by
    // another three seconds.
    reports.track_event("a", "");
    reports.track_event("a", "second", "label");
    reports.track_page_view("page");
    // At 2.9 seconds "second" is still waiting, while the page view requested after it is already
    // written. The next 0.2 reaches 3.1 and releases it.
    game->run(2.9);
    EXPECT_THAT(hits(), testing::EndsWith("t=event&ec=a&ea=first&ev=2\nt=pageview&dp=page\n"));
    game->run(0.2);
    EXPECT_THAT(hits(), testing::EndsWith("dp=page\nt=event&ec=a&ea=second&el=label\n"));
}

} // namespace
