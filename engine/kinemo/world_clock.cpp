#include "engine/kinemo/world_clock.h"

namespace engine::kinemo {

void world_clock::add(armature* in_armature) {
    in_armature->on_clock_ = !in_armature->disposed();
    if (!std::exchange(in_armature->listed_, true)) {
        armatures_.emplace_back(in_armature);
    }
}

void world_clock::advance_time(double in_seconds) {
    // Removal only clears a flag and additions go to the end, so the places walked here hold still.
    std::erase_if(armatures_, [](const weak<armature>& in_figure) {
        return !in_figure || !(in_figure->listed_ = in_figure->on_clock_);
    });
    const std::size_t end = armatures_.size();
    for (std::size_t at = 0; at < std::min(end, armatures_.size()); ++at) {
        if (armature* figure = armatures_[at]; figure->on_clock_) {
            figure->advance_time(in_seconds);
        }
    }
}

} // namespace engine::kinemo
