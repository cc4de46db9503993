#pragma once

#include "game/stages/game/bg/scenery_layer.h"
#include "game/stages/game/bg/scrolling_strip.h"
#include "game/stages/game/deco/door.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/stages/game/result_scene/gateway_scene.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::infinite_bridge {

namespace result_scene {

/// The room at the end of each floor, where the rebirth battle is fought too.
class result_scene : public picture_stack {
public:
    /// Wears the rebirth's hall, and then says so game-wide; at once where it has worn it before.
    bool set_rebirth();
    bool show(double in_y);
    bool hide();
    bool reset(double in_y);

private:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    /// The room is in as its third picture arrives.
    bool reports_at_once() const override { return true; }
    void load_next_rebirth_face();
    void wear_rebirth_faces();

    bool is_rebirth_ = false;
    bool has_rebirth_faces_ = false;
    std::vector<std::string> rebirth_paths_;
    std::vector<engine::ref<engine::texture>> rebirth_faces_;
};
} // namespace result_scene

namespace bg {

/// The bridge itself, scrolled by the distance the party walks; "event_loaded" once its picture is in.
class bg : public scrolling_strip {
public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};
    bg();
};

/// The sky beneath the bridge, drifting down on its own; "event_loaded" once its picture is in.
class bg_btm : public scrolling_strip {
public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};
    /// Units a real second.
    static constexpr double VEL = 50;
    bg_btm();
    /// Drifts for that many real seconds.
    bool move(double in_seconds) { return scrolling_strip::move(VEL * in_seconds); }
};

/// The sky beneath the bridge and the bridge over it.
class bg_list : public stages::scenery_layer {
public:
    bool is_loaded() const { return is_loaded_bg_btm_ && is_loaded_bg_; }
    /// Itself back at 0, both pictures at that intro place.
    bool reset(double in_intro_y);
    /// Scrolls the bridge.
    bool move(double in_step) { return bg_->move(in_step); }
    /// Lets the sky drift for that many real seconds.
    bool move_btm(double in_seconds);

private:
    /// Builds when it first joins the screen.
    void made() override;
    void init() override;
    void report_load();

    engine::ref<bg_btm> bg_btm_;
    engine::ref<bg> bg_;
    bool is_loaded_bg_btm_ = false;
    bool is_loaded_bg_ = false;
};
} // namespace bg
using namespace bg;

namespace scene {

/// The bridge's background layer, bottom first: the sky and the bridge, the room and the gateway.
class bg_scene : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    bool is_loaded() const { return is_loaded_bg_ && is_loaded_result_scene_ && is_loaded_gateway_scene_; }
    /// For a visit's start: both strips with their bottoms on the screen's, and no room or gateway. False before it
    /// is built.
    bool reset();

    infinite_bridge::bg_list* bg() const { return bg_; }
    result_scene::result_scene* result_scene() const { return result_scene_; }
    stages::gateway_scene* gateway_scene() const { return gateway_scene_; }

private:
    /// Builds its three parts when it first joins the screen.
    void made() override;
    void init() override;
    void report_load();

    engine::ref<infinite_bridge::bg_list> bg_;
    engine::ref<result_scene::result_scene> result_scene_;
    engine::ref<stages::gateway_scene> gateway_scene_;
    bool is_loaded_bg_ = false;
    bool is_loaded_result_scene_ = false;
    bool is_loaded_gateway_scene_ = false;
};
} // namespace scene
using namespace scene;

/// Clouds that drift left across the top of the field, at their own paces in four rows.
class cloud_list : public stages::scenery_layer {
public:
    explicit cloud_list(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Real seconds, whatever the game speed.
    bool update(double in_seconds);
    bool reset();

private:
    class cloud;

    void init() override;

    const engine::texture_atlas* atlas_;
    std::vector<engine::ref<cloud>> rows_;
};

namespace scene {

/// Beneath the team: the magic circles and flashes of the skills.
class deco_btm_scene : public engine::sprite {
public:
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }
    bool reset() { return true; }

private:
    void init() override;

    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

/// Over the team: the gateway's door.
class deco_scene : public engine::sprite {
public:
    stages::door* door() const { return door_; }
    bool reset() { return true; }

private:
    void init() override;

    engine::ref<stages::door> door_;
};
} // namespace scene
using namespace scene;

/// Over the field: the clouds.
class deco_top_scene : public engine::sprite {
public:
    explicit deco_top_scene(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Null before it first joins the screen.
    infinite_bridge::cloud_list* cloud() const { return cloud_; }
    bool reset() { return true; }

private:
    /// Builds its clouds when it first joins the screen.
    void made() override {
        ui_util::on_first_joining(this, {this, [this] { init(); }});
    }
    void init() override;

    const engine::texture_atlas* atlas_;
    engine::ref<infinite_bridge::cloud_list> cloud_;
};

} // namespace packbound::stages::infinite_bridge
