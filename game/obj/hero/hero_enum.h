#pragma once

#include <iterator>
#include <string_view>

namespace packbound::obj {

/// The hero's constants and the bones of every figure built like it.
struct hero_enum {
    static constexpr int REVIVAL_TIME = 20;
    static constexpr int DEFAULT_MP = 100;

    static constexpr int BONE_TYPE_WEAPON = 0;
    static constexpr int BONE_TYPE_WEAPON2 = 1;
    static constexpr int BONE_TYPE_SHIELD = 2;
    static constexpr int BONE_TYPE_HEAD = 3;
    static constexpr int BONE_TYPE_BODY = 4;
    static constexpr int BONE_TYPE_HAND_RIGHT = 5;
    static constexpr int BONE_TYPE_HAND_LEFT = 6;
    static constexpr int BONE_TYPE_LEG_RIGHT = 7;
    static constexpr int BONE_TYPE_LEG_LEFT = 8;
    static constexpr int BONE_TYPE_MUFFLER = 9;
    static constexpr int BONE_TYPE_2_WEAPON_BACK = 10;
    static constexpr int BONE_TYPE_2_MUFFLER = 11;
    static constexpr int BONE_TYPE_4_MUFFLER = 12;
    static constexpr int BONE_TYPE_3_CAPE = 13;
    static constexpr int BONE_TYPE_3_WING_RIGHT = 14;
    static constexpr int BONE_TYPE_3_WING_LEFT = 15;
    static constexpr int BONE_TYPE_MAGIC_CIRCLE = 16;
    static constexpr int BONE_TYPE_5_DOLL = 17;
    static constexpr int BONE_TYPE_7_CAPE = 18;
    static constexpr int BONE_TYPE_8_CAPE = 19;

    // The bones' names in the skeleton.
    static constexpr std::string_view BONE_WEAPON = "weapon";
    static constexpr std::string_view BONE_WEAPON2 = "weapon2";
    static constexpr std::string_view BONE_SHIELD = "shield";
    static constexpr std::string_view BONE_HEAD = "head";
    static constexpr std::string_view BONE_BODY = "body";
    static constexpr std::string_view BONE_HAND_RIGHT = "hand_right";
    static constexpr std::string_view BONE_HAND_LEFT = "hand_left";
    static constexpr std::string_view BONE_LEG_RIGHT = "leg_right";
    static constexpr std::string_view BONE_LEG_LEFT = "leg_left";
    static constexpr std::string_view BONE_MUFFLER = "muffler";
    static constexpr std::string_view BONE_2_WEAPON_BACK = "2_weapon_back";
    static constexpr std::string_view BONE_2_MUFFLER = "2_muffler";
    static constexpr std::string_view BONE_4_MUFFLER = "4_muffler";
    static constexpr std::string_view BONE_3_CAPE = "3_cape";
    static constexpr std::string_view BONE_3_WING_RIGHT = "3_wing_right";
    static constexpr std::string_view BONE_3_WING_LEFT = "3_wing_left";
    static constexpr std::string_view BONE_MAGIC_CIRCLE = "magic_circle";
    static constexpr std::string_view BONE_5_DOLL = "5_doll";
    static constexpr std::string_view BONE_7_CAPE = "7_cape";
    static constexpr std::string_view BONE_8_CAPE = "8_cape";

    static constexpr std::string_view get_bone_name(int in_type) { return is_bone(in_type) ? BONES[in_type].name : ""; }
    static constexpr std::string_view get_path(int in_type) { return is_bone(in_type) ? BONES[in_type].folder : ""; }

private:
    struct bone {
        std::string_view name;
        /// Where its pictures lie, below "parts/".
        std::string_view folder;
    };

    /// By bone type.
    static constexpr bone BONES[] = {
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

    static constexpr bool is_bone(int in_type) { return in_type >= 0 && in_type < std::ssize(BONES); }
};

} // namespace packbound::obj
