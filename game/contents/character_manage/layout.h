#pragma once

#include <algorithm>
#include <cmath>

#include "game/ui/screen.h"

/// The character screen is a stage, on which one unit stands, above a sheet of paper that holds one part, both in a
/// frame of the shortest screen's height in the middle of every screen. Other screens' parts may grow, each taking
/// half of the height that a screen has beyond the shortest.
namespace packbound::contents::character_manage::layout {

inline constexpr double MAX_SCREEN_HEIGHT = 1707;
inline constexpr double MIN_STAGE_HEIGHT = 312;
/// The wooden beam along the top of the sheet.
inline constexpr double BEAM_HEIGHT = 22;
inline constexpr double GAP = 10;
inline constexpr double TAB_HEIGHT = 64;

/// While one lives, the parts are built at the sizes of the shortest screen: for the duel editor, whose places are
/// fixed in a frame of 768 x 1024 in the middle of every screen.
class fixed_frame {
public:
    fixed_frame() { ++depth(); }
    ~fixed_frame() { --depth(); }
    fixed_frame(const fixed_frame&) = delete;
    fixed_frame& operator=(const fixed_frame&) = delete;

    static bool active() { return depth() > 0; }

private:
    static int& depth() {
        static int count = 0;
        return count;
    }
};

/// A size that grows with the screen, from the shortest to the tallest.
inline double stretched(double in_shortest, double in_tallest) {
    if (fixed_frame::active()) return in_shortest;
    const double share = (enums::HEIGHT() - theme::MIN_SCREEN_HEIGHT) / (MAX_SCREEN_HEIGHT - theme::MIN_SCREEN_HEIGHT);
    return std::round(in_shortest + (in_tallest - in_shortest) * std::clamp(share, 0.0, 1.0));
}

inline double stage_height() {
    if (fixed_frame::active()) return MIN_STAGE_HEIGHT;
    return std::round(MIN_STAGE_HEIGHT + (enums::HEIGHT() - theme::MIN_SCREEN_HEIGHT) / 2);
}

/// The room of a part: the picture's sheet of paper, between its beams.
inline engine::rect sheet() {
    const double top = stage_height() + BEAM_HEIGHT + stretched(GAP, theme::MARGIN);
    // The sheet ends at the picture's lower beam, which lies as far below the screen's middle on every screen.
    const double foot =
        fixed_frame::active() ? theme::MIN_SCREEN_HEIGHT : std::floor((enums::HEIGHT() + theme::MIN_SCREEN_HEIGHT) / 2);
    const double bottom = foot - stretched(GAP, theme::MARGIN);
    return {theme::MARGIN, top, enums::WIDTH() - 2 * theme::MARGIN, bottom - top};
}

/// The height of the skill part's panel at the sheet's top.
inline double skill_panel_height() { return stretched(164, 232); }

/// The full width of the screen, at the height of a box.
inline engine::rect edge_to_edge(const engine::rect& in_box) { return {0, in_box.y, enums::WIDTH(), in_box.height}; }

} // namespace packbound::contents::character_manage::layout

/// The duel editor's places, in its frame of 768 x 1024.
namespace packbound::contents::character_manage::duel {

inline constexpr engine::point FRAME{768, 1024};
inline constexpr engine::point CLOSE{680, 0};
/// The top left of the unit's view; the unit stands on its ground below it.
inline constexpr engine::point VIEW{136, 385};
inline constexpr engine::point STAT{180, 115};

// The skill part.
inline constexpr engine::point SKILL_INFO{129, 80};
inline constexpr engine::point SKILL_SLOTS{180, 248};
inline constexpr engine::point SKILL_TABS{45, 646};
inline constexpr engine::rect SKILL_LIST{0, 693, 768, 337};

// The equipment part: its piece above the slots, beside the close button, and the bag below the unit, where the
// skill part has its own. A set's piece writes its name 50 above the picture and runs its bonuses down to the slots,
// which stand lower than the skill part's for them.
inline constexpr engine::rect GEAR_INFO{24, 40, 648, 182};
inline constexpr double GEAR_SLOTS_Y = 310;
inline constexpr engine::point GEAR_TABS = SKILL_TABS;
inline constexpr engine::point GEAR_GRID_AREA{692, 286};
inline constexpr double GEAR_GRID_Y = 716;

/// Tabs of the character screens stand this far apart.
inline constexpr double TAB_PITCH = 149;

} // namespace packbound::contents::character_manage::duel
