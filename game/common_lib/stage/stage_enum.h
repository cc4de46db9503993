#pragma once

/// The ids of the stages. The battle stage of game type t has the id t + 1; 0 means that no stage is current yet.
namespace packbound::stage_enum {

inline constexpr int ID_FIELD = 1;
inline constexpr int ID_DUNGEON = 2;
inline constexpr int ID_BOSS_DUNGEON = 3;
inline constexpr int ID_INFINITE_BRIDGE = 4;
inline constexpr int ID_PVP_HERO = 5;
inline constexpr int ID_FIRE_MOUNTAIN = 6;
inline constexpr int ID_CUBE_DUNGEON = 7;
inline constexpr int ID_WORLD = 8;
inline constexpr int ID_LOGIN = 9;
inline constexpr int ID_PROLOGUE = 10;
inline constexpr int ID_STORY = 11;
inline constexpr int ID_TEST = 13;

constexpr bool is_ingame_stage(int in_id) { return in_id >= ID_FIELD && in_id <= ID_CUBE_DUNGEON; }

} // namespace packbound::stage_enum
