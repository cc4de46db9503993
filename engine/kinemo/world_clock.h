#pragma once

#include <vector>

#include "engine/kinemo/armature.h"
#include "engine/runtime/singleton.h"

namespace engine::kinemo {

// The one clock that moves all playing armatures. It does not run by itself: the game advances it.
class world_clock : public singleton<world_clock> {
public:
    // Puts an armature on the clock; twice is once. The clock does not keep it alive.
    void add(armature* in_armature);
    // Takes it off.
    void remove(armature* in_armature) { in_armature->on_clock_ = false; }
    // Whether it is on the clock.
    bool contains(const armature* in_armature) const { return in_armature->on_clock_; }
    // Advances each armature once, in the order they were added. They may come and go meanwhile.
    void advance_time(double in_seconds);

private:
    std::vector<weak<armature>> armatures_;
};

} // namespace engine::kinemo
