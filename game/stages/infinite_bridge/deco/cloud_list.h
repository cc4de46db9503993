#pragma once

#include "engine/vexel/sprite.h"
#include "game/stages/game/bg/scenery_layer.h"

#include <vector>

namespace engine {
class image;
class texture;
class texture_atlas;
} // namespace engine

namespace packbound::stages::infinite_bridge {

/// One strip of five clouds drifting left on its line; a cloud that has left on the left comes back on the right with
/// another face.
class cloud : public engine::sprite {
public:
    cloud(const engine::texture_atlas* in_atlas, double in_velocity);

    /// Moves every cloud by the step of that many seconds; false without clouds.
    bool update(double in_seconds);
    /// Lines the clouds up again from x 0.
    void reset();

private:
    static constexpr int COUNT = 5;
    static constexpr double INTERVAL_X = 100;

    void init() override;
    void on_dispose() override;

    double vel_;
    std::vector<engine::texture*> tex_vec_;
    std::vector<engine::image*> img_vec_;
};

/// Clouds that drift left across the top of the field, at their own paces in four rows.
class cloud_list : public stages::shown_whole {
public:
    explicit cloud_list(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Real seconds, whatever the game speed.
    bool update(double in_seconds);
    bool reset();

private:
    void init() override;

    const engine::texture_atlas* atlas_;
    std::vector<engine::ref<cloud>> rows_;
};

} // namespace packbound::stages::infinite_bridge
