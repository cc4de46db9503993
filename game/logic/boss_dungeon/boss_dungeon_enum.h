/*
 * Limits and odds of the boss dungeon; MAX_ACT also sizes the per-act arrays of a table row.
 */
#pragma once

namespace packbound::logic::boss_dungeon::boss_dungeon_enum {

inline constexpr int MAX_ACT = 10;
inline constexpr int MAX_SUB_PET_COUNT = 4;
inline constexpr double BOSS_CARD_DROP_PROB = 0.07;
inline constexpr int MAX_BOSS_CARD_DROP_COUNT = 2;
inline constexpr int MAX_REVIVAL_COUNT = 2;

} // namespace packbound::logic::boss_dungeon::boss_dungeon_enum
