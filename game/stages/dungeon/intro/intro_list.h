#pragma once

#include "engine/runtime/object.h"
#include "game/stages/game/bg/scenery_layer.h"
#include "game/stages/game/bg/scrolling_strip.h"

namespace packbound::stages::dungeon {

class intro_list;

/// What the entrance picture keeps, in its order.
namespace entrance_fields {
struct owner_then_copies {
    engine::weak<intro_list> owner_;
    std::vector<engine::ref<engine::image>> img_vec_;
    /// The height of one copy, on whole units; 0 until it has loaded.
    double img_height_ = 0;
};
} // namespace entrance_fields

/// The dungeon's picture as the team first sees it: the copies hang downward from the top one. It asks for the
/// picture as soon as it is made, and tells its list the moment that is in; a picture already in memory, which comes
/// while the list is still being made, is told a turn later, once the list can be heard.
class intro_dungeon : public picture_copies_of<entrance_fields::owner_then_copies> {
public:
    explicit intro_dungeon(intro_list* in_owner);

private:
    friend class intro_list;
    friend struct scenery_probe;

    void arrange() override;
    void report_loaded() override;
    // As the ground, it waits for a picture that cannot be read.
    bool hears_missing() const override { return false; }
};

/// Holds the entrance picture, which scrolls down on whole units and never wraps.
class intro_list : public stages::scenery_layer {
public:
    /// Puts the picture's top at that height; false without a picture.
    bool reset(double in_y);
    /// False without a picture.
    bool move(double in_step);
    /// Its entrance picture tells it when it is in.
    using scenery_layer::complete_load;

private:
    friend struct scenery_probe;

    void init() override;

    engine::ref<dungeon::intro_dungeon> intro_dungeon_;
};

} // namespace packbound::stages::dungeon
