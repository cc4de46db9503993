#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/common_lib/image/image_manager.h"

#include <array>
#include <string_view>
#include <vector>

namespace packbound::stages {

/// A frame of the "ingame" atlas against the right edge of the screen, or mirrored against the left; none without the
/// frame. It is on no parent yet.
engine::ref<engine::image> make_side_shadow(std::string_view in_frame, bool in_is_left, double in_alpha);
/// The same, added on top of the parent.
engine::image* add_side_shadow(engine::container* in_parent, std::string_view in_frame, bool in_is_left,
                               double in_alpha);

// What passes by along one edge of the corridor: pieces appear above the screen after random stretches and are dropped
// below it. These are the steps that the columns of walls and of shadows share.
namespace side_piece {

/// The pieces of a column, oldest first; one disposed from outside leaves an empty entry.
using pieces = std::vector<engine::weak<engine::display_object>>;

/// Moves every piece down; false when there are none.
bool move(const pieces& in_vec, double in_step);
/// Drops the oldest piece when it is empty or has passed under the screen.
void drop_oldest_below(pieces& io_vec);
/// Puts a new piece with its bottom above the screen, over the column's earlier pieces; nothing without one.
void add_above(engine::container* in_column, pieces& io_vec, const engine::ref<engine::display_object>& in_piece);
/// Disposes every piece and forgets them.
void dispose_all(pieces& io_vec);

} // namespace side_piece

} // namespace packbound::stages
