#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"
#include "game/stages/game/scene/ui_scene.h"

namespace engine {
class texture_atlas;
class text_field;
} // namespace engine
namespace packbound {
class decoration;
}

namespace packbound::stages::infinite_bridge {

/// The skeleton that marks a rebirth: over the field during the keeper's duel, and on the result's rebirth button.
class rebirth_icon : public engine::sprite {
public:
    /// Sent on the icon once the skeleton has loaded, or has failed to.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    void show();
    void hide();
    /// Darkens and fades out over a second, then hides.
    bool hide_ani();
    /// Stops its fade, at full brightness.
    bool reset();
    /// 0 leaves the icon as drawn, -1 makes it black.
    double bright() const { return bright_; }
    void set_bright(double in_bright);
    void set_touchable(bool in_touchable) override;

private:
    void made() override;
    void init() override;

    engine::ref<decoration> deco_;
    double bright_ = 0;
};

namespace game_ui::word {

/// The mode's name, shown once as the party first sets foot on the bridge.
class title : public ui_sprite {
public:
    explicit title(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}
    /// Only hides; the title state alone shows it.
    void set_visible(bool in_shown) override;

private:
    void init() override;

    const engine::texture_atlas* atlas_;
};
} // namespace game_ui::word
using namespace game_ui::word;

namespace scene {

/// The campaign's HUD without the stage repeat, with the reserved floor under the floor's name, the rebirth icon and
/// the title.
class ui_scene : public stages::ui_scene {
public:
    explicit ui_scene(const engine::texture_atlas* in_atlas);

    void set_visible_ui(bool in_visible) override;
    bool reset(bool in_is_boss_stage) override;
    /// What the keeper's duel shows: the controls, the skills, the potions and the rebirth icon; false before the
    /// HUD is built.
    bool show_ui_when_rebirth_battle();

    infinite_bridge::rebirth_icon* rebirth_icon() const { return rebirth_icon_; }
    infinite_bridge::title* title() const { return title_; }

private:
    void add_own_parts(build_step in_step) override;

    const engine::texture_atlas* atlas_;
    engine::ref<engine::text_field> txt_reserved_;
    engine::ref<infinite_bridge::rebirth_icon> rebirth_icon_;
    engine::ref<infinite_bridge::title> title_;
};
} // namespace scene
using namespace scene;

} // namespace packbound::stages::infinite_bridge
