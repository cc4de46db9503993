/*
 * Fixes the drawing order of the display layers as plain numbers, which layer_stack uses both to
 * create its sprites and to find them again.
 */
#pragma once

#include <cstdint>

/// The display layers; a higher id draws above a lower one.
namespace packbound::layer_enum {

// The ids double as indexes into layer_stack's list, so they must run from 0 without a gap.
inline constexpr std::uint32_t LAYER_STAGE = 0;
inline constexpr std::uint32_t LAYER_POPUP = 1;
inline constexpr std::uint32_t LAYER_POPUP_DEPTH1 = 2;
inline constexpr std::uint32_t LAYER_POPUP_DEPTH2 = 3;
inline constexpr std::uint32_t LAYER_POPUP_DEPTH3 = 4;
inline constexpr std::uint32_t LAYER_POPUP_DEPTH4 = 5;
inline constexpr std::uint32_t LAYER_POPUP_STAT = 6;
inline constexpr std::uint32_t LAYER_POPUP_TOP_DEPTH1 = 7;
inline constexpr std::uint32_t LAYER_POPUP_TOP_DEPTH2 = 8;
inline constexpr std::uint32_t LAYER_POPUP_TOP_DEPTH3 = 9;
inline constexpr std::uint32_t LAYER_TUTORIAL_MASK = 10;
inline constexpr std::uint32_t LAYER_TUTORIAL = 11;
inline constexpr std::uint32_t LAYER_HELP = 12;
inline constexpr std::uint32_t LAYER_LOADING = 13;
inline constexpr std::uint32_t LAYER_LOADING_TUTO = 14;
inline constexpr std::uint32_t LAYER_PAUSE = 15;
inline constexpr std::uint32_t LAYER_ERROR_POPUP = 16;
inline constexpr std::uint32_t LAYER_COMMON_POPUP = 17;
inline constexpr std::uint32_t LAYER_NOTICE = 18;

inline constexpr std::uint32_t START_LAYER = 0;
// One past the highest id, since init_layer stops before it. A layer with id 19 would need 20
// here, or add_obj would answer false for it.
inline constexpr std::uint32_t MAX_LAYER = 19;

} // namespace packbound::layer_enum
