#pragma once

#include "game/stages/game/bg/scenery_layer.h"
#include "game/stages/game/bg/scrolling_strip.h"
#include "game/stages/game/deco/magic_print.h"
#include "game/stages/game/deco/shadow/shadow_list.h"
#include "game/stages/game/deco/wall/wall_list.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/stages/game/scene/boss_scenery.h"

namespace packbound::stages {

namespace game::scene {
class scene;
} // namespace game::scene
using game::scene::scene;
} // namespace packbound::stages

namespace packbound::stages::dungeon {

/// The dungeon's picture as the team first sees it: the copies hang downward from the top one.
class intro_dungeon : public picture_stack {
public:
    void set_picture(const std::string& in_path) { load({in_path, in_path, in_path}); }

private:
    void init() override { set_touchable(false); }
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    bool reports_at_once() const override { return true; }
};

/// Holds the entrance picture, which scrolls down on whole units and never wraps.
class intro_list : public stages::scenery_layer {
public:
    explicit intro_list(std::string in_path) : path_(std::move(in_path)) {}

    bool is_loaded() const { return intro_dungeon_->is_loaded(); }
    /// Puts the picture's top at that height.
    bool reset(double in_y);
    /// False without a picture.
    bool move(double in_step);
    dungeon::intro_dungeon* intro_dungeon() const { return intro_dungeon_; }

private:
    void init() override;

    std::string path_;
    engine::ref<dungeon::intro_dungeon> intro_dungeon_;
};

/// The dungeon's ground: three copies of its picture stacked upwards, on whole units.
class bg : public scrolling_strip {
public:
    bg() : scrolling_strip(true) {}
};

/// Holds the ground, which scrolls down on whole units and starts over once its lowest picture has left the screen.
class bg_list : public stages::scenery_layer {
public:
    explicit bg_list(std::string in_path) : path_(std::move(in_path)) {}

    bool is_loaded() const { return bg_->is_loaded(); }
    /// With 0 the lowest picture ends at the screen's bottom; otherwise the ground stands that far above it.
    bool reset(double in_pos);
    bool move(double in_step) { return bg_->move(in_step); }
    double img_height() const { return bg_->img_height(); }
    dungeon::bg* bg() const { return bg_; }

private:
    void init() override;

    std::string path_;
    engine::ref<dungeon::bg> bg_;
};

/// The dungeon's background layer, bottom first: the ground, the boss's room and the gateway.
class bg_scene : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    explicit bg_scene(std::string in_path) : path_(std::move(in_path)) {}

    bool is_loaded() const {
        return bg_ && bg_->is_loaded() && bg_boss_stage_->is_loaded() && gateway_scene_->is_loaded();
    }
    /// The ground at its beginning, the gateway and the boss's room away. False before it is built.
    bool reset();
    dungeon::bg_list* bg() const { return bg_; }
    stages::bg_boss_stage* bg_boss_stage() const { return bg_boss_stage_; }
    stages::gateway_scene* gateway_scene() const { return gateway_scene_; }

private:
    /// Builds its three parts when it first joins the screen.
    void made() override {
        ui_util::on_first_joining(this, {this, [this] { init(); }});
    }
    void init() override;
    void report_load();

    std::string path_;
    engine::ref<dungeon::bg_list> bg_;
    engine::ref<stages::bg_boss_stage> bg_boss_stage_;
    engine::ref<stages::gateway_scene> gateway_scene_;
};

/// Beneath the fighters: the skills' circles, and the boss room's gate.
class deco_btm_scene : public engine::sprite {
public:
    /// Hidden at first; nothing without an atlas, or a second time.
    void init_boss_gate(const engine::texture_atlas* in_atlas);
    bool reset();
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }
    stages::boss_gate* boss_gate() const { return boss_gate_; }

private:
    /// Builds its skill layer when it first joins the screen.
    void made() override {
        ui_util::on_first_joining(this, {this, [this] { init(); }});
    }
    void init() override;

    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
    engine::ref<stages::boss_gate> boss_gate_;
};

/// The gateway's door, with the dungeon's light and name plate on it.
class dungeon_door : public door {
public:
    using door::door;

private:
    using door::init;
    /// Hangs the light and the name plate from its atlas; a missing frame is left out.
    void init(const engine::texture_atlas* in_atlas) override;
};

/// Over the fighters: the door, the magic print and the shadows at the sides.
class deco_scene : public engine::sprite {
public:
    explicit deco_scene(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    bool reset();
    dungeon::dungeon_door* door() const { return door_; }
    stages::magic_print* magic_print() const { return magic_print_; }
    stages::shadow_list* shadow_list() const { return shadow_list_; }

private:
    void init() override;

    const engine::texture_atlas* atlas_;
    engine::ref<dungeon::dungeon_door> door_;
    engine::ref<stages::magic_print> magic_print_;
    engine::ref<stages::shadow_list> shadow_list_;
};

/// The pieces of the way into the boss's room, as the shared boss states know them, over the dungeon's scenes.
class dungeon_scenery : public boss_scenery {
public:
    dungeon_scenery(bg_scene* in_bg, deco_btm_scene* in_deco_btm, deco_scene* in_deco);

    /// The magic print moves with the boss's pieces.
    void move_boss_pieces(double in_move) override;

private:
    deco_scene* const deco_;
};

} // namespace packbound::stages::dungeon
