#pragma once

#include <memory>

#include "game/handler/ane_handler_abstract.h"
#include "game/logic/game/game_event_data.h"

namespace packbound::handler {

namespace common {
class common_handler_android;
}
namespace facebook {
class facebook_handler;
}
namespace play_game_service {
class play_game_service_handler;
}
namespace unityads {
class unityads_handler;
}

/// Owns the handlers of the four native extensions and turns the game's advert requests into calls on them.
class ane_handler_android : public ane_handler_abstract {
public:
    ane_handler_android();
    ~ane_handler_android() override;

    void init() override;

    bool set_full_screen(engine::device::screen* in_stage) override;
    int network_status() const override;
    bool process_after_activate() override;
    bool process_after_deactivate() override { return true; }
    double full_screen_width_get(const engine::device::screen* in_stage) const override;
    double full_screen_height_get(const engine::device::screen* in_stage) const override;
    /// Any status but 0 is a connection.
    bool is_network_enable() const override { return network_status() != 0; }

private:
    engine::ref<common::common_handler_android> common_handler_;
    engine::ref<unityads::unityads_handler> unityads_handler_;
    engine::ref<play_game_service::play_game_service_handler> play_game_service_handler_;
    std::unique_ptr<facebook::facebook_handler> facebook_handler_;
    /// Its game events are subscribed.
    bool did_add_event_ = false;
};

} // namespace packbound::handler
