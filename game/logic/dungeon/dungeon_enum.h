#pragma once

#include <string>

namespace packbound::logic::dungeon::dungeon_enum {

inline constexpr int INDEX_SLIME_DUNGEON = 0;
inline constexpr int INDEX_JUDICE_DUNGEON = 1;
inline constexpr int INDEX_MIGUEL_DUNGEON = 2;
inline constexpr int INDEX_SLIME_DUNGEON_HARD = 3;
inline constexpr int INDEX_MIGUEL_DUNGEON_HARD = 4;
inline constexpr int INDEX_MARTIN_DUNGEON = 5;

inline constexpr int MAX_ACT = 5;
inline constexpr int MAX_REVIVAL_COUNT = 2;
inline constexpr int MAX_MAJOR_REWARD_COUNT_IN_ACT = 1;
inline constexpr int MAX_MAJOR_REWARD_COUNT = 2;
/// The chance that an act gives at least two rewards instead of one.
inline constexpr double MIN_TOTAL_REWARD_COUNT_DOUBLE_RATIO = 0.1;

/// The loading picture of every kind of dungeon.
std::string loading_img_path();

} // namespace packbound::logic::dungeon::dungeon_enum
