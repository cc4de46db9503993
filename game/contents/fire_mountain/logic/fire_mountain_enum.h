#pragma once

namespace packbound::contents::fire_mountain::logic::fire_mountain_enum {

/// Acts in one run; the boss comes on the last.
inline constexpr unsigned MAX_ACT = 10;
/// Most rewards rolled in one run.
inline constexpr unsigned TOTAL_REWARD_COUNT = 1000;
/// Most rewards rolled in one act.
inline constexpr unsigned MAX_REWARD_COUNT_IN_ACT = 1000;

} // namespace packbound::contents::fire_mountain::logic::fire_mountain_enum
