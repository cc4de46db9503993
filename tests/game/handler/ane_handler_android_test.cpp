#include "game/handler/ane_handler_android.h"

#include "engine/device/extension_context.h"
#include "game/logic/game/game_manager.h"
#include "tests/support/game_test.h"

namespace packbound {
namespace {

using engine::device::extensions;
using engine::device::native_value;

// The common extension: writes down the name of every call and answers the connection status it is given.
class common_log : public engine::device::extension_context {
public:
    native_value call(std::string_view in_name, const engine::device::native_arguments& /*in_arguments*/) override {
        log += std::string(in_name) + ";";
        return in_name == "network_status" ? status : native_value();
    }

    std::string log;
    native_value status;
};

struct native_handler : game_test {
    void SetUp() override {
        game_test::SetUp();
        common = engine::make<common_log>();
        extensions::getInstance().install(extensions::COMMON, common);
        device = engine::make<handler::ane_handler_android>();
        game_manager::getInstance().add_event_listener(game_enum::EVENT_ANE_INIT_COMPLETE, device.get(),
                                                       [this] { ++completions; });
    }

    engine::ref<common_log> common;
    engine::ref<handler::ane_handler_android> device;
    int completions = 0;
};

// Two starts within the delay end in one completion; a later start hands the details over again and completes again,
// and the game's requests are still heard only once.
TEST_F(native_handler, every_start_hands_over_and_completes_but_subscribes_once) {
    device->init();
    device->init();
    run(0.2);
    EXPECT_EQ(completions, 1);
    device->init();
    run(0.2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(common->log, "server_info;server_info;server_info;");

    common->log.clear();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_VIBRATE, 100);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SHOW_WEBPAGE, std::string());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SHOW_WEBPAGE, std::string("https://example.com"));
    EXPECT_EQ(common->log, "vibration;web_show;") << "an empty address opens nothing";
}

// The status is asked anew every time: 1 and 2 are connections, a missing answer is 0.
TEST_F(native_handler, any_status_but_zero_is_a_connection_and_a_missing_answer_is_zero) {
    for (const auto& [answer, status, is_online] : {std::tuple{native_value(std::int32_t{1}), 1, true},
                                                    {native_value(std::int32_t{2}), 2, true},
                                                    {native_value(std::int32_t{0}), 0, false},
                                                    {native_value(), 0, false}}) {
        common->status = answer;
        EXPECT_EQ(device->network_status(), status);
        EXPECT_EQ(device->is_network_enable(), is_online);
    }
    EXPECT_TRUE(device->process_after_activate()) << "with no advert handler yet it only answers";
    EXPECT_TRUE(device->process_after_deactivate());
}

} // namespace
} // namespace packbound
