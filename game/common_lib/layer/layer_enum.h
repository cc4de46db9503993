#pragma once

/// The display layers; a higher id draws above a lower one.
namespace packbound::layer_enum {

inline constexpr int LAYER_STAGE = 0;
inline constexpr int LAYER_POPUP = 1;
inline constexpr int LAYER_POPUP_DEPTH1 = 2;
inline constexpr int LAYER_POPUP_DEPTH2 = 3;
inline constexpr int LAYER_POPUP_DEPTH3 = 4;
inline constexpr int LAYER_POPUP_DEPTH4 = 5;
inline constexpr int LAYER_POPUP_STAT = 6;
inline constexpr int LAYER_POPUP_TOP_DEPTH1 = 7;
inline constexpr int LAYER_POPUP_TOP_DEPTH2 = 8;
inline constexpr int LAYER_POPUP_TOP_DEPTH3 = 9;
inline constexpr int LAYER_TUTORIAL_MASK = 10;
inline constexpr int LAYER_TUTORIAL = 11;
inline constexpr int LAYER_HELP = 12;
inline constexpr int LAYER_LOADING = 13;
inline constexpr int LAYER_LOADING_TUTO = 14;
inline constexpr int LAYER_PAUSE = 15;
inline constexpr int LAYER_ERROR_POPUP = 16;
inline constexpr int LAYER_COMMON_POPUP = 17;
inline constexpr int LAYER_NOTICE = 18;

inline constexpr int START_LAYER = 0;
inline constexpr int MAX_LAYER = 19;

} // namespace packbound::layer_enum
