#pragma once

#include "engine/vexel/container.h"

namespace packbound::stages {

/// The ground of a scrolling field.
class bg_list_abstract : public engine::sprite {
public:
    /// Follows every `set_bg` that answered false.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    // Each answers false where the ground has no such part, or has not got it yet.

    /// Chooses the picture of a stage; false while that is still loading.
    virtual bool set_bg(int /*in_stage_level*/) { return false; }
    /// Back to the start: the ground's bottom on the screen's bottom, or that far above it.
    virtual bool reset(double /*in_intro_pos_y*/ = 0) { return false; }
    virtual bool move(double /*in_step*/) { return false; }
    /// Lets whatever flows beneath the ground flow for that many real seconds.
    virtual bool move_btm(double /*in_seconds*/) { return false; }
    /// Fades the light at the end of the corridor in or out.
    virtual bool set_visible_light(bool /*in_is_visible*/) { return false; }

protected:
    void init() override { set_touchable(false); }
    void complete_load() { dispatch_event(EVENT_COMPLETE_LOAD); }
};

/// A region for every ten stages, or on the blood difficulty a bridge over a flowing river.
engine::ref<bg_list_abstract> make_bg_list(bool in_is_blood);

} // namespace packbound::stages
