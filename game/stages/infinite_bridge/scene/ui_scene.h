#pragma once

#include "game/stages/game/scene/ui_scene.h"
#include "game/stages/infinite_bridge/game_ui/rebirth_icon.h"
#include "game/stages/infinite_bridge/game_ui/word/title.h"

namespace engine {
class texture_atlas;
class text_field;
} // namespace engine

namespace packbound::stages::infinite_bridge {

namespace scene {

/// The campaign's HUD without the stage repeat, with the reserved floor under the floor's name, the rebirth icon and
/// the title.
class ui_scene : public stages::ui_scene {
public:
    explicit ui_scene(const engine::texture_atlas* in_atlas);

    void set_visible_ui(bool in_visible) override;
    bool reset() override;
    /// What the keeper's duel shows: the controls, the skills, the potions and the rebirth icon; false before the
    /// HUD is built.
    bool show_ui_when_rebirth_battle();

    infinite_bridge::rebirth_icon* rebirth_icon() const { return rebirth_icon_; }
    infinite_bridge::title* title() const { return title_; }

private:
    void add_own_parts(build_step in_step) override;
    void on_dispose() override;

    const engine::texture_atlas* atlas_;
    engine::ref<engine::text_field> txt_reserved_;
    engine::ref<infinite_bridge::rebirth_icon> rebirth_icon_;
    engine::ref<infinite_bridge::title> title_;
};
} // namespace scene
using namespace scene;

} // namespace packbound::stages::infinite_bridge
