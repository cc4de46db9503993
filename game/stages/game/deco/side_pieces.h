#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/common_lib/image/image_manager.h"

#include <string_view>

namespace packbound::stages {

/// Shadows and glows have no detail, so the atlas holds them this many times smaller than they show.
inline constexpr double SOFT_FRAME_SCALE = 4;

/// Adds a frame of the "ingame" atlas against the right edge of the screen, or mirrored against the left.
engine::image* add_side_shadow(engine::container* in_parent, std::string_view in_frame, bool in_is_left,
                               double in_alpha);

/// What passes by along one edge of the corridor: pieces appear above the screen after random stretches and are dropped
/// below it.
class side_column : public engine::sprite {
public:
    explicit side_column(bool in_is_left) : is_left_(in_is_left) {}

    bool update(double in_step, bool in_need_make_new_item);
    /// Moves every piece down; false when the column is empty.
    bool move(double in_step);
    bool reset();
    virtual bool set_enable_make_new_item(bool in_is_enable) {
        is_enable_make_new_item_ = in_is_enable;
        return true;
    }

protected:
    virtual double draw_interval() const = 0;
    /// Whether the stretch to the next piece is being counted now.
    virtual bool is_gathering() const { return true; }
    /// The stretch is over: whether a piece comes.
    virtual bool wants_piece() const = 0;
    virtual engine::display_object* add_piece() = 0;

    const bool is_left_;

private:
    double gathered_ = 0;
    double interval_ = 0;
    bool is_enable_make_new_item_ = true;
};

/// The same kind of column on both sides.
class side_list : public engine::sprite {
public:
    // Each passes to the left column, then the right; false once the list is gone.
    bool update(double in_step, bool in_need_make_new_item);
    bool reset();
    bool set_enable_make_new_item(bool in_is_enable);

protected:
    template <class Column> void add_columns() {
        set_touchable(false);
        for (const bool is_left : {true, false}) columns_.emplace_back(add_child(engine::make<Column>(is_left).get()));
    }

private:
    std::vector<engine::ref<side_column>> columns_;
};

/// Broken walls with burning torches.
class wall_list : public side_list {
    void init() override;
};

/// Soft shadows, one on each side at a time.
class shadow_list : public side_list {
    void init() override;
};

} // namespace packbound::stages
