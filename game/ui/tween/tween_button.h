#pragma once

#include "engine/runtime/singleton.h"
#include "engine/vexel/display_object.h"

namespace packbound {

/// A press that springs back: the target shrinks at once and bounces to its size about its centre.
class tween_button {
public:
    explicit tween_button(engine::display_object* in_target);

    /// One frame of the spring; false once it has come to rest.
    bool update();

private:
    engine::weak<engine::display_object> target_;
    engine::rect box_;
    engine::point rest_scale_;
    engine::point velocity_;
};

/// Where a pressed button would ask for its spring. Buttons darken instead in this edition, so it animates nothing.
class tween_button_manager : public engine::singleton<tween_button_manager> {
public:
    bool add(engine::display_object*) { return true; }
    bool remove(engine::display_object*) { return false; }
    bool update(double) { return true; }
};

} // namespace packbound
