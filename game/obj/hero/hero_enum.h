#pragma once

#include <iterator>
#include <string_view>

/// The hero's constants and the bones of every figure built like it.
namespace packbound::obj::hero_enum {

inline constexpr int ID = 999;
inline constexpr int REVIVAL_TIME = 20;
inline constexpr int DEFAULT_MP = 100;

inline constexpr int BONE_TYPE_WEAPON = 0;
inline constexpr int BONE_TYPE_WEAPON2 = 1;
inline constexpr int BONE_TYPE_SHIELD = 2;
inline constexpr int BONE_TYPE_HEAD = 3;
inline constexpr int BONE_TYPE_BODY = 4;
inline constexpr int BONE_TYPE_HAND_RIGHT = 5;
inline constexpr int BONE_TYPE_HAND_LEFT = 6;
inline constexpr int BONE_TYPE_LEG_RIGHT = 7;
inline constexpr int BONE_TYPE_LEG_LEFT = 8;
inline constexpr int BONE_TYPE_MUFFLER = 9;
inline constexpr int BONE_TYPE_2_WEAPON_BACK = 10;
inline constexpr int BONE_TYPE_2_MUFFLER = 11;
inline constexpr int BONE_TYPE_4_MUFFLER = 12;
inline constexpr int BONE_TYPE_3_CAPE = 13;
inline constexpr int BONE_TYPE_3_WING_RIGHT = 14;
inline constexpr int BONE_TYPE_3_WING_LEFT = 15;
inline constexpr int BONE_TYPE_MAGIC_CIRCLE = 16;
inline constexpr int BONE_TYPE_5_DOLL = 17;
inline constexpr int BONE_TYPE_7_CAPE = 18;
inline constexpr int BONE_TYPE_8_CAPE = 19;

struct bone {
    std::string_view name;
    /// Where its pictures lie, below "parts/".
    std::string_view folder;
};

/// By bone type.
inline constexpr bone BONES[] = {
    {"weapon", "attack/"},
    {"weapon2", "attack/"},
    {"shield", "defence/"},
    {"head", "head/"},
    {"body", "body/"},
    {"hand_right", "hand_r/"},
    {"hand_left", "hand_l/"},
    {"leg_right", "leg_r/"},
    {"leg_left", "leg_l/"},
    {"muffler", ""},
    {"2_weapon_back", ""},
    {"2_muffler", ""},
    {"4_muffler", "muffler/"},
    {"3_cape", ""},
    {"3_wing_right", ""},
    {"3_wing_left", ""},
    {"magic_circle", "magic_circle/"},
    {"5_doll", ""},
    {"7_cape", ""},
    {"8_cape", ""},
};

constexpr bool is_bone(int in_type) { return in_type >= 0 && in_type < std::ssize(BONES); }
constexpr std::string_view get_bone_name(int in_type) { return is_bone(in_type) ? BONES[in_type].name : ""; }
constexpr std::string_view get_path(int in_type) { return is_bone(in_type) ? BONES[in_type].folder : ""; }

} // namespace packbound::obj::hero_enum
