#pragma once

#include "engine/runtime/object.h"
#include "game/stages/game/bg/scenery_layer.h"
#include "game/stages/game/bg/scrolling_strip.h"

#include <string>

namespace packbound::stages::dungeon {

class bg_list;

/// What the dungeon's ground keeps, in its order.
namespace ground_fields {
struct owner_then_copies {
    engine::weak<bg_list> owner_;
    int dungeon_index_ = 0;
    std::vector<engine::ref<engine::image>> img_vec_;
    double img_height_ = 0;
};
} // namespace ground_fields

/// The dungeon's ground: three copies of its picture stacked upwards, on whole units. It asks for the picture of
/// its dungeon as soon as it is made, and tells its list once that is in.
class bg : public scrolling_strip_of<ground_fields::owner_then_copies> {
public:
    bg(bg_list* in_owner, int in_dungeon_index);

private:
    friend class bg_list;

    /// At 0, 3 - h and 3 - 2h, h being the picture's height on whole units.
    void arrange() override;
    void report_loaded() override;
    bool rounds_steps() const override { return true; }
    // A picture that cannot be read leaves the ground waiting: the stage never hears that it is in.
    bool hears_missing() const override { return false; }
};

/// Holds the ground, which scrolls down on whole units and starts over once its lowest picture has left the screen.
class bg_list : public stages::scenery_layer {
public:
    /// With 0 the lowest picture ends at the screen's bottom; otherwise the ground stands that far above it.
    bool reset(double in_pos);
    /// False, and no move, before the picture is in.
    bool move(double in_step) { return !bg_->img_vec_.empty() && bg_->move(in_step); }
    double img_height() const { return bg_->img_height(); }
    /// Its ground tells it when the picture is in.
    using scenery_layer::complete_load;

private:
    friend struct scenery_probe;

    void init() override;

    engine::ref<dungeon::bg> bg_;
};

} // namespace packbound::stages::dungeon
