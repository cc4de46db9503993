#pragma once

#include "game/stages/world/object/gabriel.h"
#include "game/stages/world/object/scenery.h"

namespace packbound::stages::world::scene {

/// The angel by the gate, and the bridge's light.
class deco_scene : public engine::sprite {
public:
    stages::gabriel* gabriel() const { return gabriel_; }
    world::infinite_bridge_light* infinite_bridge_light() const { return infinite_bridge_light_; }
    // Both true.
    bool show_deco();
    bool hide_deco();
    // Both false without the angel.
    bool show_gabriel();
    bool hide_gabriel();

protected:
    void init() override;

private:
    engine::ref<stages::gabriel> gabriel_;
    engine::ref<world::infinite_bridge_light> infinite_bridge_light_;
};

} // namespace packbound::stages::world::scene
