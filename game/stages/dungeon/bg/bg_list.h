#pragma once

#include "game/stages/game/bg/scenery_layer.h"
#include "game/stages/game/bg/scrolling_strip.h"

#include <string>

namespace packbound::stages::dungeon {

/// The dungeon's ground: three copies of its picture stacked upwards, on whole units.
class bg : public scrolling_strip {
public:
    bg() : scrolling_strip(true) {}
};

/// Holds the ground, which scrolls down on whole units and starts over once its lowest picture has left the screen.
class bg_list : public stages::scenery_layer {
public:
    explicit bg_list(std::string in_path) : path_(std::move(in_path)) {}

    bool is_loaded() const { return bg_->is_loaded(); }
    /// With 0 the lowest picture ends at the screen's bottom; otherwise the ground stands that far above it.
    bool reset(double in_pos);
    bool move(double in_step) { return bg_->move(in_step); }
    double img_height() const { return bg_->img_height(); }
    dungeon::bg* bg() const { return bg_; }

private:
    void init() override;

    std::string path_;
    engine::ref<dungeon::bg> bg_;
};

} // namespace packbound::stages::dungeon
