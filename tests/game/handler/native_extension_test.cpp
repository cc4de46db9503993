/*
 * Drives the extension wrappers against a fake native side and checks both directions of traffic.
 * A recording context is installed under an extension id, a wrapper's method is called, and the
 * text the context wrote down is compared with the expected call. Answers come back either as the
 * value returned by the call or as a code and level passed to notify, which reach listeners added
 * on the wrapper under that code. The extensions registry is a shared instance, so each test
 * installs the contexts it relies on, or null, before making its wrappers.
 */
#include "game/com/orvel/extension.h"
#include "game/com/orvel/playgameservice/extensionplaygameservice.h"
#include "game/com/orvel/unityads.h"
#include "tests/support/engine_test.h"

#include <functional>
#include <variant>

namespace {

using namespace engine::device;
using namespace packbound::com::orvel;
using playgameservice::extensionplaygameservice;

// Writes down every call it takes, as "name(arg,arg)" with "i", "u" or "n" after an int, uint or Number, and
// answers each with the number of calls so far.
class recording_context : public extension_context {
public:
    native_value call(std::string_view in_name, const native_arguments& in_arguments) override {
        std::string entry(in_name);
        entry += '(';
        for (std::size_t at = 0; at < in_arguments.values.size(); ++at) {
            if (at) entry += ',';
            std::visit(
                [&entry](const auto& in_value) {
                    using T = std::decay_t<decltype(in_value)>;
                    // The suffix keeps int, uint and Number apart, so 60 passed as a uint reads
                    // "60u" and would not match "60i". A Number loses any fraction here, and a
                    // value of a type not listed adds only its comma.
                    if constexpr (std::is_same_v<T, bool>)
                        entry += in_value ? "true" : "false";
                    else if constexpr (std::is_same_v<T, std::int32_t>)
                        entry += std::to_string(in_value) + "i";
                    else if constexpr (std::is_same_v<T, std::uint32_t>)
                        entry += std::to_string(in_value) + "u";
                    else if constexpr (std::is_same_v<T, double>)
                        entry += std::to_string(static_cast<long long>(in_value)) + "n";
                    else if constexpr (std::is_same_v<T, std::string>)
                        entry += '"' + in_value + '"';
                },
                in_arguments.values[at]);
        }
        // Nothing separates one call from the next, so an operation that called twice would log
        // "a()a()" and fail a comparison with a single call.
        log += entry + ")";
        // Counted before answering, so the first call gets 1 and no two calls on one context share
        // an answer.
        return std::int32_t{++calls};
    }
    void send(const std::string& in_code, const std::string& in_level) { notify(in_code, in_level); }

    std::string log;
    int calls = 0;
};

class native_extension : public engine_test {
protected:
    // Hands back a bare pointer; the local reference ends here, so the pointer relies on the
    // registry's hold on the context.
    recording_context* install(const char* in_id) {
        const auto context = engine::make<recording_context>();
        extensions::getInstance().install(in_id, context);
        return context;
    }
};

TEST_F(native_extension, each_operation_is_one_call_with_its_arguments_in_order) {
    recording_context* const common = install(extensions::COMMON);
    recording_context* const service = install(extensions::GAME_SERVICE);
    recording_context* const adverts = install(extensions::REWARDED_VIDEO);
    const auto device = engine::make<extension>();
    const auto game_service = engine::make<extensionplaygameservice>();
    const auto video = engine::make<unityads>();

    const struct {
        recording_context* context;
        std::function<void()> operation;
        // The whole log expected after the operation, blank where the wrapper must make no call.
        const char* call;
    } cases[] = {
        {common, [&] { device->vibrate(); }, "vibration(300i)"},
        {common, [&] { device->notification("t", "m", 60); }, "notification(\"t\",\"m\",60u)"},
        {common, [&] { device->server_info("", "gcm", "android", "u1", 3, true, "key", "iv", ""); },
         "server_info(\"\",\"gcm\",\"android\",\"u1\",3i,true,\"key\",\"iv\",\"\")"},
        {service, [&] { game_service->login(false); }, "play_game_service(false)"},
        {service, [&] { game_service->leaderboard_submit("board", 42); }, "leaderboard_submit(\"board\",42n)"},
        {service, [&] { game_service->leaderboard_submit("", 42); }, ""},
        {service, [&] { game_service->achievement_submit(""); }, ""},
        {service, [&] { game_service->save("data", "vr_save"); }, "save(\"data\",\"vr_save\")"},
        {service, [&] { game_service->save("", "vr_save"); }, ""},
        {service, [&] { game_service->save("data", ""); }, ""},
        {service, [&] { game_service->load(""); }, ""},
        {adverts, [&] { video->unity_ads_init("id", "zone", true); }, "unity_ads(\"id\",\"zone\",false,true)"},
        {adverts, [&] { video->unity_ads_show("id", "zone", false); }, "unity_ads(\"id\",\"zone\",true,false)"},
    };
    for (const auto& each : cases) {
        // Rows share contexts, so the log starts afresh for each row; the call counter runs on.
        each.context->log.clear();
        each.operation();
        EXPECT_EQ(each.context->log, each.call);
    }
    // A result is the native call's own answer.
    common->log.clear();
    // The three rows on this context have made three calls, so the next answer must be 4; a fixed
    // or default result would not match.
    const int calls_before = common->calls;
    EXPECT_EQ(device->network_status(), native_value(std::int32_t{calls_before + 1}));
    EXPECT_EQ(common->log, "network_status()");
}

TEST_F(native_extension, a_missing_extension_drops_every_call_and_answers_none) {
    extensions::getInstance().install(extensions::COMMON, nullptr);
    extensions::getInstance().install(extensions::GAME_SERVICE, nullptr);
    const auto device = engine::make<extension>();
    const auto game_service = engine::make<extensionplaygameservice>();

    device->vibrate();
    // The board is named, as in the row above that does reach its context, so only the absent
    // extension can stop this call.
    game_service->leaderboard_submit("board", 1);
    EXPECT_EQ(device->network_status(), native_value());
    EXPECT_EQ(device->get_uuid(), native_value());
    EXPECT_EQ(device->get_hash(), native_value());
}

TEST_F(native_extension, every_notice_is_sent_on_under_its_own_code) {
    recording_context* const service = install(extensions::GAME_SERVICE);
    const auto game_service = engine::make<extensionplaygameservice>();
    std::string heard;
    game_service->add_event_listener(
        extensionplaygameservice::LOGIN_ANS, owner(),
        [&](const std::string& in_code, const std::string& in_level) { heard += in_code + " " + in_level + ";"; });
    // This code is given as plain text, which shows that forwarding is not limited to codes with a
    // named constant.
    game_service->add_event_listener(
        extension_wrapper::status_event("odd"), owner(),
        [&](const std::string& in_code, const std::string& in_level) { heard += in_code + " " + in_level + ";"; });

    service->send("login_ans", "ok|p1|Ann");
    service->send("odd", "x");
    service->send("nobody_listens", "y");
    // The result is read only after this turn, and both listeners append to one string, so the
    // order of the notices is checked too.
    turn();
    EXPECT_EQ(heard, "login_ans ok|p1|Ann;odd x;");
}

} // namespace
