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

// The bones' names in the skeleton.
inline constexpr std::string_view BONE_WEAPON = "weapon";
inline constexpr std::string_view BONE_WEAPON2 = "weapon2";
inline constexpr std::string_view BONE_SHIELD = "shield";
inline constexpr std::string_view BONE_HEAD = "head";
inline constexpr std::string_view BONE_BODY = "body";
inline constexpr std::string_view BONE_HAND_RIGHT = "hand_right";
inline constexpr std::string_view BONE_HAND_LEFT = "hand_left";
inline constexpr std::string_view BONE_LEG_RIGHT = "leg_right";
inline constexpr std::string_view BONE_LEG_LEFT = "leg_left";
inline constexpr std::string_view BONE_MUFFLER = "muffler";
inline constexpr std::string_view BONE_2_WEAPON_BACK = "2_weapon_back";
inline constexpr std::string_view BONE_2_MUFFLER = "2_muffler";
inline constexpr std::string_view BONE_4_MUFFLER = "4_muffler";
inline constexpr std::string_view BONE_3_CAPE = "3_cape";
inline constexpr std::string_view BONE_3_WING_RIGHT = "3_wing_right";
inline constexpr std::string_view BONE_3_WING_LEFT = "3_wing_left";
inline constexpr std::string_view BONE_MAGIC_CIRCLE = "magic_circle";
inline constexpr std::string_view BONE_5_DOLL = "5_doll";
inline constexpr std::string_view BONE_7_CAPE = "7_cape";
inline constexpr std::string_view BONE_8_CAPE = "8_cape";

struct bone {
    std::string_view name;
    /// Where its pictures lie, below "parts/".
    std::string_view folder;
};

/// By bone type.
inline constexpr bone BONES[] = {
    {BONE_WEAPON, "attack/"},
    {BONE_WEAPON2, "attack/"},
    {BONE_SHIELD, "defence/"},
    {BONE_HEAD, "head/"},
    {BONE_BODY, "body/"},
    {BONE_HAND_RIGHT, "hand_r/"},
    {BONE_HAND_LEFT, "hand_l/"},
    {BONE_LEG_RIGHT, "leg_r/"},
    {BONE_LEG_LEFT, "leg_l/"},
    {BONE_MUFFLER, ""},
    {BONE_2_WEAPON_BACK, ""},
    {BONE_2_MUFFLER, ""},
    {BONE_4_MUFFLER, "muffler/"},
    {BONE_3_CAPE, ""},
    {BONE_3_WING_RIGHT, ""},
    {BONE_3_WING_LEFT, ""},
    {BONE_MAGIC_CIRCLE, "magic_circle/"},
    {BONE_5_DOLL, ""},
    {BONE_7_CAPE, ""},
    {BONE_8_CAPE, ""},
};

constexpr bool is_bone(int in_type) { return in_type >= 0 && in_type < std::ssize(BONES); }
constexpr std::string_view get_bone_name(int in_type) { return is_bone(in_type) ? BONES[in_type].name : ""; }
constexpr std::string_view get_path(int in_type) { return is_bone(in_type) ? BONES[in_type].folder : ""; }

} // namespace packbound::obj::hero_enum
