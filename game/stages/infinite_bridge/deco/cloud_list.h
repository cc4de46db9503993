#pragma once

#include "game/stages/game/bg/scenery_layer.h"

#include <vector>

namespace engine {
class texture_atlas;
}

namespace packbound::stages::infinite_bridge {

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

} // namespace packbound::stages::infinite_bridge
