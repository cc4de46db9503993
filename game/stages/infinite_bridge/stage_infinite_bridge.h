#pragma once

#include "engine/vexel/texture_atlas.h"
#include "game/stages/infinite_bridge/game_data.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages {
class door;
class skill_bg_effect;
} // namespace packbound::stages

namespace packbound::stages::infinite_bridge {

class bg_scene;
class brain;
class cloud_list;
class ui_scene;

/// The infinite bridge: floor after floor of three waves up an endless bridge, each ending in a room where the next
/// floor, or from the hundredth on a duel with the rebirth keeper, begins. Nothing of a visit outlives it but the
/// progress record.
class stage_infinite_bridge : public stage_ingame_abstract {
public:
    infinite_bridge::game_data& run() const {
        return static_cast<infinite_bridge::game_data&>(*stage_ingame_abstract::game_data());
    }
    infinite_bridge::brain& bridge_brain() const;
    infinite_bridge::ui_scene& hud() const;
    bg_scene& bg() const { return *bg_scene_; }
    stages::door& door() const { return *door_; }
    cloud_list& clouds() const { return *clouds_; }
    const engine::texture_atlas* atlas() const { return atlas_.get(); }

    /// Starts a visit's first floor with the walk-in and the lobby; false while that runs already.
    bool start_game_internal();
    /// Starts the current floor in place, from the idle state only.
    bool start_game_consecutively();

    void reset() override;
    void update_bg(double in_move, bool in_need_make_new_item = true) override;
    /// Moves the room, the gateway and the door down together.
    void move_result(double in_move);
    stages::skill_bg_effect* skill_bg_effect() const override { return skill_bg_effect_; }
    appearance_telling telling() const override;

private:
    engine::ref<brain_abstract> make_brain() override;
    engine::ref<controller_abstract> make_controller() override;
    void init_atlas() override;
    bool is_mode_atlas_loaded() const override { return atlas_ != nullptr; }
    void init_contents() override;
    bool is_mode_loaded() const override;
    void on_complete_load() override;
    void clear_contents() override;
    bool onEnterFrame() override;

    void on_atlas_loaded(engine::texture_atlas* in_atlas);

    engine::ref<engine::texture_atlas> atlas_;
    engine::ref<bg_scene> bg_scene_;
    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
    engine::ref<stages::door> door_;
    engine::ref<cloud_list> clouds_;
};

/// For the bridge's own states and helpers, which no other stage runs.
inline stage_infinite_bridge& as_bridge(stage_ingame_abstract* in_stage) {
    return static_cast<stage_infinite_bridge&>(*in_stage);
}

} // namespace packbound::stages::infinite_bridge
