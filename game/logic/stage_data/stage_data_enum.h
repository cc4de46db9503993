#pragma once

#include <string>

namespace packbound::logic::stage_data::stage_data_enum {

inline constexpr int LEVEL_NORMAL = 0;
inline constexpr int LEVEL_HARD = 1;
inline constexpr int LEVEL_VERY_HARD = 2;
inline constexpr int LEVEL_BLOOD = 3;

inline constexpr int MAX_STAGE_IN_FLOOR = 10;
inline constexpr int COOLTIME_MINUTE_BOSS_STAGE = 30;
/// The stage whose clear opens the next difficulty.
inline constexpr int STAGE_LV_FOR_NEXT_LEVEL = 100;

/// The difficulty's name; empty for any other value.
std::string str_lv(int in_level);

} // namespace packbound::logic::stage_data::stage_data_enum

namespace packbound::logic::stage_data {

/// The four difficulties, and whether a value is one of them.
inline constexpr int LEVEL_COUNT = stage_data_enum::LEVEL_BLOOD + 1;
constexpr bool is_level(int in_level) { return in_level >= stage_data_enum::LEVEL_NORMAL && in_level < LEVEL_COUNT; }

} // namespace packbound::logic::stage_data
