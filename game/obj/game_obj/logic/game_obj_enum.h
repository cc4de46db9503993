#pragma once

namespace packbound::obj {

/// The kinds of object that fighters summon onto the field.
struct game_obj_enum {
    static constexpr int INDEX_AKADI_OBJ_RIGHT = 0;
    static constexpr int INDEX_AKADI_OBJ_LEFT = 1;
    static constexpr int INDEX_GHOST = 2;
    static constexpr int INDEX_SLIME = 3;
    static constexpr int INDEX_SLIME_RED = 4;
    static constexpr int INDEX_MARTIN_MINI = 5;
    static constexpr int INDEX_MARTIN = 6;
    static constexpr int INDEX_SKELETON = 7;
    static constexpr int INDEX_SKELETON_ARCHER = 8;
    static constexpr int INDEX_GHOST_VARID = 9;
    static constexpr int INDEX_BOMB = 10;
    static constexpr int INDEX_BOMB_AUTO_EXPLODE = 11;
    static constexpr int INDEX_JUDICE = 12;

    /// While an object of such a kind lives, the other side aims at nothing else.
    static constexpr bool is_primiary_obj(int in_index) {
        return in_index == INDEX_GHOST || in_index == INDEX_SLIME || in_index == INDEX_SLIME_RED ||
               in_index == INDEX_MARTIN;
    }
};

/// The slime and the red slime.
constexpr bool is_slime_obj(int in_index) {
    return in_index == game_obj_enum::INDEX_SLIME || in_index == game_obj_enum::INDEX_SLIME_RED;
}

} // namespace packbound::obj
