#pragma once

#include "engine/vexel/texture_atlas.h"
#include "game/stages/infinite_bridge/game_data.h"
#include "game/stages/infinite_bridge/scene/bg_scene.h"
#include "game/stages/infinite_bridge/scene/deco_scene.h"
#include "game/stages/infinite_bridge/state/idle_states.h"
#include "game/stages/ingame_abstract/stage_with_hud.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::infinite_bridge {

namespace bg {
class bg_list;
}
namespace scene {
class bg_scene;
class deco_btm_scene;
class deco_scene;
class deco_top_scene;
class ui_scene;
} // namespace scene
using namespace bg;
using namespace scene;
class brain;
} // namespace packbound::stages::infinite_bridge

namespace packbound::stages {
namespace infinite_bridge {
/// The bridge keeps its HUD among its own scenes, second after the ground.
using bridge_stage_base = stage_with_hud<scene::ui_scene, hud_held_by_stage<scene::ui_scene>>;
} // namespace infinite_bridge
extern template class stage_with_hud<infinite_bridge::scene::ui_scene,
                                     hud_held_by_stage<infinite_bridge::scene::ui_scene>>;
} // namespace packbound::stages

namespace packbound::stages::infinite_bridge {

/// The infinite bridge: floor after floor of three waves up an endless bridge, each ending in a room where the next
/// floor, or from the hundredth on a duel with the rebirth keeper, begins. Nothing of a visit outlives it but the
/// progress record.
class stage_infinite_bridge : public bridge_stage_base {
public:
    stage_infinite_bridge() : bridge_stage_base("stage_infinite_bridge") {}

private:
    void init() override {
        stage_ingame_abstract::init();
        init_internal_later(*this);
    }
    void init_atlas() override;
    bool check_complete_load_atlas() override { return start_skeleton_load_when(*this, atlas_dungeon_ != nullptr); }
    void init_brain() override;
    void init_controller() override;
    bool init_contents() override;
    bool check_complete_load() override;

public:
    void reset() override;

private:
    bool onEnterFrame() override;
    void clear_contents() override;
    bool clear_brain() override;

public:
    stages::skill_bg_effect* skill_bg_effect() const override;

    /// Starts a visit's first floor with the walk-in and the lobby; false while that runs already.
    bool start_game_internal();
    /// Starts the current floor in place, from the idle state only.
    bool start_game_consecutively();
    /// Scrolls the bridge; false for no move.
    bool update_bg(double in_move, bool in_need_make_new_item = true) override;
    /// Moves the room, the gateway and the door down together; false without the background.
    bool move_result(double in_move);

    infinite_bridge::bg_list* bg() const;
    infinite_bridge::bg_scene* bg_scene() const { return bg_scene_; }
    infinite_bridge::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_; }
    infinite_bridge::deco_scene* deco_scene() const { return deco_scene_; }
    infinite_bridge::deco_top_scene* deco_top_scene() const { return deco_top_scene_; }
    const engine::texture_atlas* atlas_dungeon() const { return atlas_dungeon_.get(); }
    /// The run data of the floor being played.
    infinite_bridge::game_data* game_data() const {
        return static_cast<infinite_bridge::game_data*>(stage_ingame_abstract::game_data_abstract());
    }

private:
    // What the shared waves, fights and hand-overs ask of the bridge.
    appearance_telling telling() const override;
    /// The bridge rolls its monsters' hiding on every wave, and keeps no mark of a hiding.
    bool may_monsters_hide(const stages::game_data_abstract& /*in_run*/) const override { return true; }
    hand_over_state* bridge_state() const override;
    bool is_waiting_for_revival(const brain_abstract& in_brain) const override;
    infinite_bridge::ui_scene* held_hud() const override { return ui_scene_; }
    release_order visit_release_order() const override { return release_order::brain_scene_atlases; }

    engine::ref<infinite_bridge::bg_scene> bg_scene_;
    engine::ref<infinite_bridge::ui_scene> ui_scene_;
    engine::ref<infinite_bridge::deco_btm_scene> deco_btm_scene_;
    engine::ref<infinite_bridge::deco_scene> deco_scene_;
    engine::ref<infinite_bridge::deco_top_scene> deco_top_scene_;
    engine::ref<engine::texture_atlas> atlas_dungeon_;
    bool is_loaded_bg_scene_ = false;
    bool is_loaded_brain_ = false;
};

/// The stage's brain as the bridge's own.
infinite_bridge::brain& brain_of(const stage_infinite_bridge& in_stage);

/// For the bridge's own states and helpers, which no other stage runs.
inline stage_infinite_bridge& as_bridge(stage_ingame_abstract* in_stage) {
    return static_cast<stage_infinite_bridge&>(*in_stage);
}

} // namespace packbound::stages::infinite_bridge
