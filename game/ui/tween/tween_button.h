#pragma once

#include <vector>

#include "engine/runtime/singleton.h"
#include "engine/vexel/display_object.h"

namespace packbound {

/// A press that springs back: the target shrinks at once and bounces to its size about its centre.
class tween_button {
public:
    static constexpr double SPRING_VX = 0.2;
    static constexpr double SPRING_VY = 0.1;
    static constexpr double FRICTION = 0.91;
    static constexpr double STOP_VALUE = 0.001;

    /// Records the target as it stands and presses it.
    explicit tween_button(engine::display_object* in_target);

    /// Shrinks the target at once, with the spring at rest.
    void start();
    /// One frame of the spring, whatever the time; false once it has come to rest, or without a target.
    bool update(double in_elapsed);

private:
    friend class tween_button_manager;

    engine::weak<engine::display_object> target_;
    engine::rect box_;
    engine::point rest_scale_;
    engine::point velocity_;
};

/// Where a pressed button would ask for its spring. Buttons darken instead in this edition, so it animates nothing.
/// Its list of springs stays empty: nothing is added to it.
class tween_button_manager : public engine::singleton<tween_button_manager> {
public:
    bool add(engine::display_object*) { return true; }
    bool update(double) { return true; }
    /// False for a target that has no spring in the list.
    bool remove(engine::display_object* in_target) {
        return std::erase_if(list_, [in_target](const tween_button& in_spring) {
                   return in_spring.target_.get() == in_target;
               }) > 0;
    }

private:
    std::vector<tween_button> list_;
};

} // namespace packbound
