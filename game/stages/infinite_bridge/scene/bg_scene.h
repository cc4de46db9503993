#pragma once

#include "game/stages/game/result_scene/gateway_scene.h"
#include "game/stages/infinite_bridge/bg/bg.h"
#include "game/stages/infinite_bridge/result_scene/result_scene.h"

namespace packbound::stages::infinite_bridge {

namespace scene {

/// The bridge's background layer, bottom first: the sky and the bridge, the room and the gateway.
class bg_scene : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    /// For a visit's start: both strips with their bottoms on the screen's, and no room or gateway. False before it
    /// is built.
    bool reset();

    infinite_bridge::bg_list* bg() const { return bg_; }
    result_scene::result_scene* result_scene() const { return result_scene_; }
    stages::gateway_scene* gateway_scene() const { return gateway_scene_; }

private:
    /// Builds its three parts when it first joins the screen.
    void made() override;
    void init() override;
    void on_dispose() override;

    engine::ref<infinite_bridge::bg_list> bg_;
    engine::ref<result_scene::result_scene> result_scene_;
    engine::ref<stages::gateway_scene> gateway_scene_;
    bool is_loaded_bg_ = false;
    bool is_loaded_result_scene_ = false;
    bool is_loaded_gateway_scene_ = false;
};
} // namespace scene
using namespace scene;

} // namespace packbound::stages::infinite_bridge
