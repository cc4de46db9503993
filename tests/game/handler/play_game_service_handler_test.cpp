/*
 * Plays both sides of the handler: game events are dispatched into it through game_manager, while
 * a fake native context records the calls it makes and sends back the platform's answers. Three
 * outcome events are heard as the letters C, N and L, so a test compares short strings of letters
 * and calls. The order is event, native call, answer, then turn() or run() before results are
 * read. Game manager, user data and the installed context are shared, so tests clear what they
 * compare between steps.
 */
#include "game/handler/play_game_service/play_game_service_handler.h"

#include "engine/device/extension_context.h"
#include "game/handler/ane_handler_abstract.h"
#include "game/loading/loading_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/user/user_data.h"
#include "tests/support/game_test.h"

namespace packbound {
namespace {

using handler::play_game_service::play_game_service_handler;

// Writes down the name of every call, with its first argument where it is a text.
class service_log : public engine::device::extension_context {
public:
    engine::device::native_value call(std::string_view in_name,
                                      const engine::device::native_arguments& in_arguments) override {
        // An entry is the name, a space and the first argument if that is a std::string, then a
        // semicolon, as in "load vr_ver;". With no argument, or a first one of another type, the
        // name stands alone.
        log += std::string(in_name);
        const auto* first = in_arguments.values.empty() ? nullptr : std::get_if<std::string>(&in_arguments.values[0]);
        if (first) log += " " + *first;
        log += ";";
        return {};
    }
    void answer(const std::string& in_code, const std::string& in_level) { notify(in_code, in_level); }

    std::string log;
};

class online_device : public handler::ane_handler_abstract {
public:
    int network_status() const override { return 1; }
    bool is_network_enable() const override { return true; }
};

struct game_service_bridge : game_test {
    void SetUp() override {
        game_test::SetUp();
        service = engine::make<service_log>();
        engine::device::extensions::getInstance().install(engine::device::extensions::GAME_SERVICE, service);
        device_handler = engine::make<online_device>();
        bridge = engine::make<play_game_service_handler>(device_handler.get());
        // The letters are appended in the order in which the events arrive, so a string such as
        // "N" also proves that the other two stayed silent.
        hear(game_enum::EVENT_PLATFORM_LOGIN_COMPLETE, 'C');
        hear(game_enum::EVENT_NEXT_STATE_AFTER_PLATFORM_LOGIN, 'N');
        hear(game_enum::EVENT_LOAD_DATA_COMPLETE, 'L');
    }
    void hear(const engine::event<>& in_event, char in_letter) {
        game_manager::getInstance().add_event_listener(in_event, owner(), [this, in_letter] { heard += in_letter; });
    }
    static void send(const engine::event<>& in_event) { game_manager::getInstance().dispatch_event(in_event); }
    void sign_in(const std::string& in_answer) {
        send(game_enum::EVENT_PLATFORM_LOGIN);
        service->answer("login_ans", in_answer);
        turn();
    }
    static const std::string& uid() { return logic::user::user_data::getInstance().platform_user_uid(); }

    engine::ref<service_log> service;
    engine::ref<online_device> device_handler;
    engine::ref<play_game_service_handler> bridge;
    std::string heard;
};

// What each answer of the service to a sign-in leads to: the events heard, the calls made, the player id kept.
TEST_F(game_service_bridge, each_sign_in_answer_leads_where_it_should) {
    struct answer_case {
        const char* answer;
        const char* heard;
        const char* calls;
        const char* uid;
    };
    for (const answer_case& each : {
             // The version is loaded next, to be raised.
             answer_case{"ok|p1|Ann", "", "play_game_service;load vr_ver;", "p1"},
             // No second attempt is allowed.
             answer_case{"fail|stop", "C", "play_game_service;", ""},
             answer_case{"fail|not_available", "C", "play_game_service;", ""},
             // The sign-in stays under way, and the login goes on to its cloud check.
             answer_case{"fail|busy", "N", "play_game_service;", ""},
             answer_case{"fail", "N", "play_game_service;", ""},
         }) {
        SCOPED_TRACE(each.answer);
        // A handler that has signed in once treats the next sign-in differently, as the next test
        // shows, so every case gets a new one.
        bridge->dispose();
        bridge = engine::make<play_game_service_handler>(device_handler.get());
        // The player id lives in a singleton: without this, the p1 of the first case would still
        // be there when the failed answers expect an empty id.
        logic::user::user_data::getInstance().platform_user_uid("");
        service->log.clear();
        heard.clear();

        sign_in(each.answer);
        EXPECT_EQ(heard, each.heard);
        EXPECT_EQ(service->log, each.calls);
        EXPECT_EQ(uid(), each.uid);
    }
}

TEST_F(game_service_bridge, a_second_sign_in_moves_on_at_once_and_a_failed_one_keeps_the_cloud_closed) {
    sign_in("ok|p1|Ann");
    // The login is carried to its end here: the version arrives as 4, and the save that follows is
    // answered too, so no cloud call is left open.
    service->answer("load", "vr_ver|4");
    service->answer("save", "ok");
    turn();
    service->log.clear();
    heard.clear();
    send(game_enum::EVENT_PLATFORM_LOGIN);
    EXPECT_EQ(heard, "N");
    EXPECT_EQ(service->log, "");

    // The call log stays uncleared from here to the end, so the last check also proves that these
    // two events call nothing. The load then reports its end at once, without asking the service.
    send(game_enum::EVENT_RE_LOGIN);
    send(game_enum::EVENT_PLATFORM_LOGOUT);
    heard.clear();
    send(game_enum::EVENT_LOAD_DATA);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SAVE_DATA, std::string("{}"));
    EXPECT_EQ(heard, "L");
    EXPECT_EQ(service->log, "");
}

TEST_F(game_service_bridge, one_cloud_call_at_a_time_and_a_bare_file_name_ends_the_step) {
    // This answer leaves the cloud usable but loads no version by itself, unlike "ok", so the
    // calls below are the test's own.
    sign_in("fail|busy");
    service->log.clear();
    heard.clear();
    // An empty copy is never written.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SAVE_DATA, std::string());
    EXPECT_EQ(service->log, "");
    EXPECT_TRUE(bridge->is_enable_cloud());

    game_manager::getInstance().dispatch_event(game_enum::EVENT_SAVE_DATA, std::string("{}"));
    // The cloud is taken by the save, so this request is dropped and not queued: were it sent
    // after the answer, the cloud would not be free below.
    send(game_enum::EVENT_LOAD_VERSION);
    EXPECT_EQ(service->log, "save {};");
    EXPECT_FALSE(bridge->is_enable_cloud());
    service->answer("save", "ok");
    turn();
    EXPECT_TRUE(bridge->is_enable_cloud());

    service->log.clear();
    send(game_enum::EVENT_LOAD_VERSION);
    EXPECT_EQ(service->log, "load vr_ver;");
    // The answer has the file name but no "|" and value after it, unlike "vr_ver|4" above. The
    // step still ends with L and frees the cloud.
    service->answer("load", "vr_ver");
    turn();
    EXPECT_EQ(heard, "L");
    EXPECT_TRUE(bridge->is_enable_cloud());
}

// The call that failed may never be answered: its loading circle must not stay over every touch, while the cloud
// stays taken until its answer.
TEST_F(game_service_bridge, an_error_during_a_cloud_call_takes_the_circle_down_and_keeps_the_cloud_taken) {
    sign_in("fail|busy");
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SAVE_DATA, std::string("{}"));
    // Without this, the check that the circle is gone would also pass if it had never been shown.
    ASSERT_TRUE(loading_manager::getInstance().is_show_circle());
    service->answer("error", "save");
    run(1);
    EXPECT_FALSE(loading_manager::getInstance().is_show_circle());
    EXPECT_FALSE(bridge->is_enable_cloud());
    service->log.clear();
    send(game_enum::EVENT_LOAD_VERSION);
    EXPECT_EQ(service->log, "");
}

} // namespace
} // namespace packbound
