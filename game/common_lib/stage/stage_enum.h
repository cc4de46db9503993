#pragma once

#include <cstdint>

/// The ids of the stages. The battle stage of game type t has the id t + 1; 0 means that no stage is current yet.
namespace packbound::stage_enum {

using stage_id = std::uint32_t;

inline constexpr stage_id ID_FIELD = 1;
inline constexpr stage_id ID_DUNGEON = 2;
inline constexpr stage_id ID_BOSS_DUNGEON = 3;
inline constexpr stage_id ID_INFINITE_BRIDGE = 4;
inline constexpr stage_id ID_PVP_HERO = 5;
inline constexpr stage_id ID_FIRE_MOUNTAIN = 6;
inline constexpr stage_id ID_CUBE_DUNGEON = 7;
inline constexpr stage_id ID_WORLD = 8;
inline constexpr stage_id ID_LOGIN = 9;
inline constexpr stage_id ID_PROLOGUE = 10;
inline constexpr stage_id ID_STORY = 11;
inline constexpr stage_id ID_TEST = 13;

constexpr bool is_ingame_stage(stage_id in_id) { return in_id >= ID_FIELD && in_id <= ID_CUBE_DUNGEON; }

} // namespace packbound::stage_enum
