#pragma once

#include "game/ui/screen.h"

/// The character screen is a stage, on which one unit stands, above a sheet of paper that holds one part. Each takes
/// half of the height that a screen has beyond the shortest.
namespace packbound::contents::character_manage::layout {

inline constexpr double MAX_SCREEN_HEIGHT = 1707;
inline constexpr double MIN_STAGE_HEIGHT = 312;
/// The wooden beam along the top of the sheet.
inline constexpr double BEAM_HEIGHT = 22;
inline constexpr double GAP = 10;
inline constexpr double TAB_HEIGHT = 64;

/// A size that grows with the screen, from the shortest to the tallest.
inline double stretched(double in_shortest, double in_tallest) {
    const double share = (enums::HEIGHT() - theme::MIN_SCREEN_HEIGHT) / (MAX_SCREEN_HEIGHT - theme::MIN_SCREEN_HEIGHT);
    return std::round(in_shortest + (in_tallest - in_shortest) * std::clamp(share, 0.0, 1.0));
}

inline double stage_height() { return std::round(MIN_STAGE_HEIGHT + (enums::HEIGHT() - theme::MIN_SCREEN_HEIGHT) / 2); }

/// The room of a part.
inline engine::rect sheet() {
    const double top = stage_height() + BEAM_HEIGHT + stretched(GAP, theme::MARGIN);
    const double bottom = std::floor(enums::HEIGHT()) - stretched(GAP, theme::MARGIN);
    return {theme::MARGIN, top, enums::WIDTH - 2 * theme::MARGIN, bottom - top};
}

/// The full width of the screen, at the height of a box.
inline engine::rect edge_to_edge(const engine::rect& in_box) { return {0, in_box.y, enums::WIDTH, in_box.height}; }

} // namespace packbound::contents::character_manage::layout
