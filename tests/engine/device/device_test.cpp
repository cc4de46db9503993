/*
 * Drives the device services through their calls and checks what they report, keep on disk and
 * refuse. Answers of the game service come as events on a later turn, so the fixture gathers them
 * around one call, while the other tests read state or files directly. Restarting the engine
 * within a test separates what was stored from what was only in memory.
 */
#include "engine/device/analytics_tracker.h"
#include "engine/device/common_services.h"
#include "engine/device/game_service.h"
#include "engine/device/rewarded_video.h"
#include "engine/runtime/files.h"
#include "engine/runtime/host.h"
#include "tests/support/engine_test.h"

#include <stdexcept>

namespace {

using namespace engine;
using namespace engine::device;
using namespace std::string_literals;

class device_test : public engine_test {
protected:
    static game_service& service() { return game_service::getInstance(); }

    // The notices that a call leads to, none of which may come before the next turn.
    std::string answer_to(std::string_view in_name, std::vector<native_value> in_arguments) {
        std::string notices;
        service().add_event_listener(
            extension_context::STATUS, owner(),
            [&](const std::string& in_code, const std::string& in_level) { notices += in_code + " " + in_level; });
        service().call(in_name, {std::move(in_arguments)});
        EXPECT_EQ(notices, "");
        turn();
        // The listener holds a reference to the local notices, so it must be gone before this
        // returns. It would also add a second answer to the next call.
        service().remove_event_listeners();
        return notices;
    }
};

TEST_F(device_test, cloud_files_and_records_outlive_the_program_and_stay_in_their_folder) {
    // A file that does not exist yet still answers, with nothing after the bar.
    EXPECT_EQ(answer_to("load", {"vr_ver"s}), "load vr_ver|");
    EXPECT_EQ(answer_to("save", {"7"s, "vr_ver"s}), "save ok");
    EXPECT_EQ(answer_to("save", {"7"s, "../escape"s}), "save fail");
    // The best score stands in the middle, so keeping the first or the last one would fail below.
    for (const double score : {5, 9, 3}) service().call("leaderboard_submit", {{"board"s, score}});
    service().call("achievement_submit", {{"first"s}});

    restart_engine();
    EXPECT_EQ(answer_to("load", {"vr_ver"s}), "load vr_ver|7");
    EXPECT_EQ(service().best_score("board"), 9);
    EXPECT_TRUE(service().is_unlocked("first"));
    EXPECT_FALSE(service().is_unlocked("board"));
}

TEST_F(device_test, only_web_addresses_are_opened) {
    auto& common = common_services::getInstance();
    // The address that may be opened comes first, so a later one that got through would take its
    // place in last_link.
    for (const char* link : {"https://localhost/news", "file:///etc/passwd", "--help"})
        common.call("web_show", {{std::string(link)}});
    EXPECT_EQ(common.last_link(), "https://localhost/news");
}

TEST_F(device_test, the_analytics_log_is_bounded) {
    const auto tracker = make<analytics_tracker>("account", "");
    // Writes at least 500,000 characters, enough that both the current and the old log must exist;
    // value() throws if one does not.
    for (int hit = 0; hit < 500; ++hit) tracker->page_view(std::string(1000, 'p'), "");
    // The margin of 2000 leaves room for a last hit that crosses the limit.
    for (const char* name : {"analytics.log", "analytics.log.old"})
        EXPECT_LT(std::ssize(read_file(data_path(name)).value()), analytics_tracker::MAX_LOG_SIZE + 2000);
}

TEST_F(device_test, an_incomplete_hit_throws_only_while_arguments_are_checked) {
    const auto tracker = make<analytics_tracker>("account", "");
    EXPECT_THROW(tracker->track_event("gold add", "", "", -1), std::invalid_argument);
    EXPECT_THROW(tracker->page_view("", ""), std::invalid_argument);
    tracker->set_check_arguments(false);
    EXPECT_FALSE(tracker->track_event("", "buy", "", 3));
    EXPECT_FALSE(tracker->page_view("", "title"));
    // Neither the hits that threw nor those that gave false may have left a line, so this must
    // stand before the complete hit.
    EXPECT_FALSE(file_exists(data_path("analytics.log")));
    EXPECT_TRUE(tracker->track_event("gold add", "buy", "", 3));
    // The space is written as %20, and the empty label leaves no field at all.
    EXPECT_EQ(read_file(data_path("analytics.log")).value(), "t=event&ec=gold%20add&ea=buy&ev=3\n");
}

TEST_F(device_test, an_advert_on_screen_takes_the_back_key) {
    int heard = 0;
    host::getInstance().add_event_listener(host::BACK_KEY, owner(), [&] { ++heard; });
    // Shows that the listener works at all, without which the silence during the advert would
    // prove nothing.
    press_back_key();
    EXPECT_EQ(heard, 1);

    rewarded_video::getInstance().call("unity_ads", {{"zone"s, "placement"s, true}});
    turn();
    press_back_key();
    EXPECT_EQ(heard, 1);

    run(rewarded_video::SECONDS + 1);
    press_back_key();
    // The key pressed during the advert is lost and not delivered late, which would give 3.
    EXPECT_EQ(heard, 2);
}

} // namespace
