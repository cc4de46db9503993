#pragma once

/// The game service's ids of the ranking boards, which differ by platform.
namespace packbound::logic::leaderboard::leaderboard_enum {

const char* ID_STAGE();
const char* ID_ATK_TOTAL();
const char* ID_DEF_TOTAK();
const char* ID_BOSS_DUNGEON();
const char* ID_INFINITE_BRIDGE();

inline constexpr const char* ID_STAGE_GOOGLE = "board_stage";
inline constexpr const char* ID_STAGE_IOS = "packbound.board.stage";
inline constexpr const char* ID_ATK_TOTAL_GOOGLE = "board_attack";
inline constexpr const char* ID_ATK_TOTAL_IOS = "packbound.board.attack";
inline constexpr const char* ID_DEF_TOTAK_GOOGLE = "board_defence";
inline constexpr const char* ID_DEF_TOTAK_IOS = "packbound.board.defence";
inline constexpr const char* ID_BOSS_DUNGEON_GOOGLE = "board_boss_dungeon";
inline constexpr const char* ID_BOSS_DUNGEON_IOS = "packbound.board.boss_dungeon";
inline constexpr const char* ID_INFINITE_BRIDGE_GOOGLE = "board_infinite_bridge";
inline constexpr const char* ID_INFINITE_BRIDGE_IOS = "packbound.board.infinite_bridge";

} // namespace packbound::logic::leaderboard::leaderboard_enum
