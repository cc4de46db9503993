/*
 * Declares two constants for each board, one per platform, and a function that chooses between
 * them at run time. Scores are submitted under the function's result.
 */
#pragma once

/// The game service's ids of the ranking boards, which differ by platform.
namespace packbound::logic::leaderboard::leaderboard_enum {

// leaderboard_manager hands the chosen string unchanged to the listeners of EVENT_SUBMIT, so an
// edit here changes the board they are told about.
inline constexpr const char* ID_STAGE_GOOGLE = "board_stage";
inline constexpr const char* ID_STAGE_IOS = "packbound.board.stage";
const char* ID_STAGE();
inline constexpr const char* ID_ATK_TOTAL_GOOGLE = "board_attack";
inline constexpr const char* ID_ATK_TOTAL_IOS = "packbound.board.attack";
const char* ID_ATK_TOTAL();
inline constexpr const char* ID_DEF_TOTAK_GOOGLE = "board_defence";
inline constexpr const char* ID_DEF_TOTAK_IOS = "packbound.board.defence";
const char* ID_DEF_TOTAK();
inline constexpr const char* ID_BOSS_DUNGEON_GOOGLE = "board_boss_dungeon";
inline constexpr const char* ID_BOSS_DUNGEON_IOS = "packbound.board.boss_dungeon";
const char* ID_BOSS_DUNGEON();
inline constexpr const char* ID_INFINITE_BRIDGE_GOOGLE = "board_infinite_bridge";
inline constexpr const char* ID_INFINITE_BRIDGE_IOS = "packbound.board.infinite_bridge";
const char* ID_INFINITE_BRIDGE();

} // namespace packbound::logic::leaderboard::leaderboard_enum
