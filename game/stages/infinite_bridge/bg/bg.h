#pragma once

#include "game/stages/game/bg/scenery_layer.h"
#include "game/stages/game/bg/scrolling_strip.h"

namespace packbound::stages::infinite_bridge {

namespace bg {

/// The bridge itself, scrolled by the distance the party walks; "event_loaded" once its picture is in.
class bg : public scrolling_strip {
public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};
    bg();

    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    bool reports_at_once() const override { return true; }
};

/// The sky beneath the bridge, drifting down on its own; "event_loaded" once its picture is in.
class bg_btm : public scrolling_strip {
public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};
    bg_btm();
    /// Drifts for that many real seconds.
    bool move(double in_seconds) { return scrolling_strip::move(VEL * in_seconds); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    /// Units a real second.
    static constexpr double VEL = 50;

    bool reports_at_once() const override { return true; }
};

/// The sky beneath the bridge and the bridge over it.
class bg_list : public stages::scenery_layer {
public:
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

    engine::ref<bg_btm> bg_btm_;
    engine::ref<bg> bg_;
    bool is_loaded_bg_btm_ = false;
    bool is_loaded_bg_ = false;
};
} // namespace bg
using namespace bg;

} // namespace packbound::stages::infinite_bridge
