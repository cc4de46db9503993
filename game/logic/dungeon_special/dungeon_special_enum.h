/*
 * Gives each special dungeon a fixed index from 0 to 8; the weekday cubes are not numbered in
 * calendar order, so an index cannot be computed from a weekday.
 */
#pragma once

namespace packbound::logic::dungeon_special::dungeon_special_enum {

inline constexpr int INDEX_BOSS_DUNGEON = 0;
inline constexpr int INDEX_INFINITE_BRIDGE = 1;
inline constexpr int INDEX_FIRE_MOUNTAIN = 2;
inline constexpr int INDEX_CUBE_DUNGEON_WED = 3;
inline constexpr int INDEX_CUBE_DUNGEON_MON = 4;
inline constexpr int INDEX_CUBE_DUNGEON_FRI = 5;
inline constexpr int INDEX_CUBE_DUNGEON_THU = 6;
inline constexpr int INDEX_CUBE_DUNGEON_TUE = 7;
inline constexpr int INDEX_CUBE_DUNGEON_SAT = 8;

} // namespace packbound::logic::dungeon_special::dungeon_special_enum
