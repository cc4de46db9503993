#pragma once

#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/infinite_bridge/game_ui/rebirth_icon.h"
#include "game/stages/infinite_bridge/game_ui/word/title.h"

namespace engine {
class texture_atlas;
class text_field;
} // namespace engine

namespace packbound::stages::infinite_bridge {

namespace scene {

/// The bridge's HUD: the battle's widgets with the wave bar and the dolls, the reserved floor under the floor's name,
/// the rebirth icon and the title. It builds them once it first joins the screen.
class ui_scene : public wave_hud_layer {
public:
    explicit ui_scene(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    void set_visible_ui(bool in_visible) override;
    /// What the keeper's duel shows: the controls, the skills, the potions and the rebirth icon; false before the
    /// HUD is built.
    bool show_ui_when_rebirth_battle();
    bool reset() override;

    infinite_bridge::rebirth_icon* rebirth_icon() const { return rebirth_icon_; }
    infinite_bridge::title* title() const { return title_; }

private:
    void made() override;
    void init() override;
    void on_dispose() override;

    engine::ref<infinite_bridge::rebirth_icon> rebirth_icon_;
    engine::ref<infinite_bridge::title> title_;
    engine::ref<engine::text_field> txt_reserved_;
    /// The stage's, which frees it.
    const engine::texture_atlas* atlas_;
};
} // namespace scene
using namespace scene;

} // namespace packbound::stages::infinite_bridge
