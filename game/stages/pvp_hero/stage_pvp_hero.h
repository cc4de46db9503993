#pragma once

#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "game/stages/pvp_hero/game_data.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::pvp_hero::bg {
class bg_list;
}
namespace packbound::stages::pvp_hero::scene {
class ui_scene;
class bg_scene;
class deco_btm_scene;
class deco_scene;
} // namespace packbound::stages::pvp_hero::scene

namespace packbound::stages::pvp_hero {

/// The hero duel: the player's hero against another player's, rebuilt as a monster, in an arena. Several duels may
/// follow each other in one visit.
class stage_pvp_hero : public stage_ingame_abstract {
public:
    stage_pvp_hero() : stage_ingame_abstract("stage_pvp_hero") {}
    bool update_ui_scene(double in_elapsed_time, bool in_need_update_cooltime) override;
    /// Starts a duel by looking for an opponent; false while one is already in its intro.
    bool start_game_internal();
    void reset() override;

    /// The arena's two pictures, stacked.
    pvp_hero::bg::bg_list* bg() const;
    pvp_hero::scene::bg_scene* bg_scene() const { return bg_scene_; }
    pvp_hero::scene::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_; }
    pvp_hero::scene::deco_scene* deco_scene() const { return deco_scene_; }
    /// The duel's own HUD, of its own kind.
    pvp_hero::scene::ui_scene* ui_scene() const { return ui_scene_; }
    /// The HUD's hero skill.
    stages::game_ui::skill* skill() const override;
    engine::texture_atlas* atlas_dungeon() const { return atlas_; }
    stages::skill_bg_effect* skill_bg_effect() const override;
    /// The brain's run record, as the duel's own.
    pvp_hero::game_data* game_data() const {
        return static_cast<pvp_hero::game_data*>(stage_ingame_abstract::game_data_abstract());
    }

private:
    void init_brain() override;
    void init_controller() override;
    void init() override {
        stage_ingame_abstract::init();
        init_internal_later(*this);
    }
    void init_atlas() override;
    bool check_complete_load_atlas() override { return start_skeleton_load_when(*this, atlas_ != nullptr); }
    bool init_contents() override;
    bool check_complete_load() override;
    void clear_contents() override;

    engine::ref<pvp_hero::scene::bg_scene> bg_scene_;
    engine::ref<pvp_hero::scene::deco_btm_scene> deco_btm_scene_;
    engine::ref<pvp_hero::scene::deco_scene> deco_scene_;
    engine::ref<pvp_hero::scene::ui_scene> ui_scene_;
    engine::ref<engine::texture_atlas> atlas_;
    /// Set when the background scene reports its pictures in.
    bool is_loaded_bg_scene_ = false;
};

} // namespace packbound::stages::pvp_hero
