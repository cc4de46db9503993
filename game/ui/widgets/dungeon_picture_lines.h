#pragma once

#include <algorithm>

namespace packbound::dungeon_picture_lines {

/// The dungeons whose pictures carry the taller emblem, so that their lines begin lower on the darker band.
inline constexpr int NAMED_LOW[] = {2, 4};

/// How far below a dungeon's picture's top its name stands, on the entrance's rows and on the dungeon's sheet alike.
constexpr double name_y(int in_dungeon_index) { return std::ranges::count(NAMED_LOW, in_dungeon_index) > 0 ? 101 : 68; }

/// The second line, under the name.
inline constexpr double SECOND_LINE_BELOW = 28;

} // namespace packbound::dungeon_picture_lines
