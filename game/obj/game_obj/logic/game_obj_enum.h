#pragma once

/// The kinds of object that fighters summon onto the field.
namespace packbound::obj::game_obj_enum {

inline constexpr int INDEX_AKADI_OBJ_RIGHT = 0;
inline constexpr int INDEX_AKADI_OBJ_LEFT = 1;
inline constexpr int INDEX_GHOST = 2;
inline constexpr int INDEX_SLIME = 3;
inline constexpr int INDEX_SLIME_RED = 4;
inline constexpr int INDEX_MARTIN_MINI = 5;
inline constexpr int INDEX_MARTIN = 6;
inline constexpr int INDEX_SKELETON = 7;
inline constexpr int INDEX_SKELETON_ARCHER = 8;
inline constexpr int INDEX_GHOST_VARID = 9;
inline constexpr int INDEX_BOMB = 10;
inline constexpr int INDEX_BOMB_AUTO_EXPLODE = 11;
inline constexpr int INDEX_JUDICE = 12;

constexpr bool is_slime(int in_index) { return in_index == INDEX_SLIME || in_index == INDEX_SLIME_RED; }

/// While an object of such a kind lives, the other side aims at nothing else.
constexpr bool is_primiary_obj(int in_index) {
    return in_index == INDEX_GHOST || is_slime(in_index) || in_index == INDEX_MARTIN;
}

} // namespace packbound::obj::game_obj_enum
