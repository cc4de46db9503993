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

/// The campaign HUD's widgets, in the order they are drawn.
struct field_hud_fields {
    engine::ref<game_ui::gain_reward> gain_reward_;
    engine::ref<game_ui::hud_btm> hud_btm_;
    engine::ref<buff_doll_list> buff_doll_list_;
    engine::ref<game_ui::minimap> minimap_;
    engine::ref<game_ui::revival_time> revival_time_;
    engine::ref<game_ui::pet_pic> pet_pic_;
    engine::ref<game_ui::skill> skill_;
    engine::ref<game_ui::potion> potion_;
    engine::ref<game_ui::potion_select> potion_select_;
    engine::ref<game_ui::result_win> result_win_;
    engine::ref<game_ui::result_clear> result_clear_;
    engine::ref<game_ui::game_start> game_start_;
    engine::ref<game_ui::gold_ui> gold_ui_;
    engine::ref<game_ui::boss_stage> boss_stage_;
    engine::ref<game_ui::boss_info> boss_info_;
};

extern template class hud_layer_of<field_hud_fields>;
extern template class hud_layer_with_boss_panel_of<field_hud_fields>;
extern template class wave_hud_layer_of<field_hud_fields>;
extern template class with_boss_stage<wave_hud_layer_of<field_hud_fields>>;

/// The top layer of a campaign battle: it makes, orders, shows, resets and ticks the HUD's widgets.
/// Make it once the "ingame" and "effect" atlases are in.
class ui_scene : public with_boss_stage<wave_hud_layer_of<field_hud_fields>> {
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
