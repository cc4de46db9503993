#pragma once

#include "engine/vexel/container.h"
#include "game/stages/game/game_ui/names.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/ingame_abstract/battle_parts.h"

namespace packbound {
class buff_doll_list;
}

namespace packbound::stages {
class stage_field;
}

namespace packbound::stages::game::scene {

/// The top layer of a campaign battle: it makes, orders, shows, resets and ticks the HUD's widgets.
/// Make it once the "ingame" and "effect" atlases are in.
class ui_scene : public with_boss_stage<wave_hud_layer> {
public:
    /// It keeps its stage, whose run record says at each reset whether a boss lies ahead.
    explicit ui_scene(stage_field* in_stage_field);

    /// Fades the panels in or out. Words, the potion picker and the boss panel are only ever hidden by it.
    void set_visible_ui(bool in_visible) override;
    /// Prepares every widget for a new run, and leaves the panels shown or hidden as they are.
    bool reset() override;

protected:
    /// Made, it builds its widgets once it first joins the screen.
    void made() override;
    void init() override;
    /// Disposes every widget, the buff dolls first and the portraits last, then lets go of the stage.
    void on_dispose() override;

private:
    engine::weak<stage_field> stage_field_;
};

} // namespace packbound::stages::game::scene

namespace packbound::stages {
using game::scene::ui_scene;
} // namespace packbound::stages
