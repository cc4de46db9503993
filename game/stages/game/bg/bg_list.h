#pragma once

#include "engine/vexel/container.h"

namespace packbound::stages {

/// The ground of a scrolling field.
class bg_list_abstract : public engine::sprite {
public:
    /// Follows every `set_bg` that answered false.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    /// Chooses the picture of a stage; false while that is still loading.
    virtual bool set_bg(int in_stage_level) = 0;
    virtual void reset() = 0;
    virtual void move(double in_step) = 0;
    /// Lets whatever flows beneath the ground flow for that many real seconds.
    virtual void move_btm(double /*in_seconds*/) {}
    /// Fades the light at the end of the corridor in or out.
    virtual void set_visible_light(bool /*in_is_visible*/) {}

protected:
    void init() override { set_touchable(false); }
    void complete_load() { dispatch_event(EVENT_COMPLETE_LOAD); }
};

/// A region for every ten stages, or on the blood difficulty a bridge over a flowing river.
engine::ref<bg_list_abstract> make_bg_list(bool in_is_blood);

} // namespace packbound::stages
