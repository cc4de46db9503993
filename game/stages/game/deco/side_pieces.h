#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/common_lib/image/image_manager.h"

#include <array>
#include <string_view>
#include <vector>

namespace packbound::stages {

/// A frame of the "ingame" atlas at that scale against the right edge of the screen, or mirrored against the left;
/// none without the frame. It is on no parent yet.
engine::ref<engine::image> make_side_shadow(std::string_view in_frame, bool in_is_left, double in_alpha,
                                            double in_scale);
/// The same, added on top of the parent.
engine::image* add_side_shadow(engine::container* in_parent, std::string_view in_frame, bool in_is_left,
                               double in_alpha, double in_scale);

/// What passes by along one edge of the corridor: pieces appear above the screen after random stretches and are dropped
/// below it.
class side_column : public engine::sprite {
public:
    /// False once disposed.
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
    virtual bool wants_piece() = 0;
    /// A new piece, on no parent yet; none when it cannot be made.
    virtual engine::ref<engine::display_object> make_piece() = 0;

    /// The pieces, oldest first; one disposed from outside leaves an empty entry.
    std::vector<engine::weak<engine::display_object>> vec_;

private:
    bool is_enable_make_new_item_ = true;
    /// The scrolling gathered towards the next try.
    double total_internval_make_ = 0;
    /// What must be gathered.
    double interval_ = 0;
};

/// The same kind of column on both sides.
class side_list : public engine::sprite {
public:
    // Each passes to the left column, then the right; false once the list is gone.
    bool update(double in_step, bool in_need_make_new_item);
    bool reset();
    bool set_enable_make_new_item(bool in_is_enable);

protected:
    virtual std::array<side_column*, 2> columns() const = 0;
};

} // namespace packbound::stages
