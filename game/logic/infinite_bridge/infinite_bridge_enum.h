#pragma once

#include <string>

namespace packbound::logic::infinite_bridge::infinite_bridge_enum {

inline constexpr int LEVEL_NORMAL = 0;
inline constexpr int LEVEL_HARD = 1;
inline constexpr int LEVEL_VERY_HARD = 2;

// The first floors that are no longer normal and no longer hard.
inline constexpr int STAGE_NORMAL_MAX = 250;
inline constexpr int STAGE_HARD_MAX = 500;

inline constexpr int MAX_ENEMY_COUNT = 4;
inline constexpr int MAX_WAVE = 3;
inline constexpr int REBIRTH_ENABLE_STAGE = 100;

std::string loading_img_path();

} // namespace packbound::logic::infinite_bridge::infinite_bridge_enum
