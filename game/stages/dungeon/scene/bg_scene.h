#pragma once

#include "game/stages/dungeon/bg/bg_list.h"
#include "game/stages/game/bg/bg_boss_stage.h"
#include "game/stages/game/result_scene/gateway_scene.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::dungeon {

/// The dungeon's background layer, bottom first: the ground, the boss's room and the gateway.
class bg_scene : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    /// The ground at its beginning, the gateway and the boss's room away. False before it is built.
    bool reset();
    dungeon::bg_list* bg() const { return bg_; }
    stages::bg_boss_stage* bg_boss_stage() const { return bg_boss_stage_; }
    stages::gateway_scene* gateway_scene() const { return gateway_scene_; }

private:
    /// Builds its three parts when it first joins the screen.
    void made() override {
        kit::on_first_joining(this, {this, [this] { init(); }});
    }
    void init() override;

    engine::ref<dungeon::bg_list> bg_;
    engine::ref<stages::bg_boss_stage> bg_boss_stage_;
    engine::ref<stages::gateway_scene> gateway_scene_;
    /// Which of the three parts has sent "event_complete_load".
    bool is_loaded_bg_ = false;
    bool is_loaded_boss_stage_ = false;
    bool is_loaded_gateway_scene_ = false;
};

} // namespace packbound::stages::dungeon
