/*
 * Ties each bone number of a hero-like figure to its name in the skeleton and to the folder of its
 * pictures. The numbers are positions in one table, which both lookups read through a shared range
 * check. The table stands after the struct because its rows are built from the struct's names, and
 * the lookups are defined after the table because they read it.
 */
#pragma once

#include <iterator>
#include <string_view>

namespace packbound::obj {

/// The hero's constants and the bones of every figure built like it.
struct hero_enum {
    static constexpr int REVIVAL_TIME = 20;
    // Mana does not grow with the level: `hero_manager::base_stat` writes this over whatever the
    // level calculation left there, before the rebirth stats are added.
    static constexpr int DEFAULT_MP = 100;

    // The numbers index `BONES`, so they run from 0 without gaps in the order of its rows. A new
    // bone takes the next number and a row at the end; a row put in between would give the later
    // numbers another bone's name and folder.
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

    static constexpr std::string_view get_bone_name(int in_type);
    static constexpr std::string_view get_path(int in_type);
};

namespace hero_bones {

// Both views point at string literals, so a row owns no text and copying one is cheap.
struct bone {
    std::string_view name;
    /// Where its pictures lie, below "parts/".
    std::string_view folder;
};

/// By bone type.
inline constexpr bone BONES[] = {
    {hero_enum::BONE_WEAPON, "attack/"},
    {hero_enum::BONE_WEAPON2, "attack/"},
    {hero_enum::BONE_SHIELD, "defence/"},
    {hero_enum::BONE_HEAD, "head/"},
    {hero_enum::BONE_BODY, "body/"},
    {hero_enum::BONE_HAND_RIGHT, "hand_r/"},
    {hero_enum::BONE_HAND_LEFT, "hand_l/"},
    {hero_enum::BONE_LEG_RIGHT, "leg_r/"},
    {hero_enum::BONE_LEG_LEFT, "leg_l/"},
    {hero_enum::BONE_MUFFLER, ""},
    {hero_enum::BONE_2_WEAPON_BACK, ""},
    {hero_enum::BONE_2_MUFFLER, ""},
    {hero_enum::BONE_4_MUFFLER, "muffler/"},
    {hero_enum::BONE_3_CAPE, ""},
    {hero_enum::BONE_3_WING_RIGHT, ""},
    {hero_enum::BONE_3_WING_LEFT, ""},
    {hero_enum::BONE_MAGIC_CIRCLE, "magic_circle/"},
    {hero_enum::BONE_5_DOLL, ""},
    {hero_enum::BONE_7_CAPE, ""},
    {hero_enum::BONE_8_CAPE, ""},
};

// The size is signed, so the whole test stays signed: -1 fails the first half, and 20, one past
// the last row, fails the second. The caller gets a pointer into the table and must check it for
// null.
constexpr const bone* find(int in_type) {
    return in_type >= 0 && in_type < std::ssize(BONES) ? &BONES[in_type] : nullptr;
}

} // namespace hero_bones

constexpr std::string_view hero_enum::get_bone_name(int in_type) {
    const hero_bones::bone* const found = hero_bones::find(in_type);
    return found ? found->name : "";
}

// An empty answer has two meanings: the number is outside the table, or the bone's row names no
// folder, as with 9. By contrast 12 gives "muffler/", and 0 and 1 share "attack/".
constexpr std::string_view hero_enum::get_path(int in_type) {
    const hero_bones::bone* const found = hero_bones::find(in_type);
    return found ? found->folder : "";
}

} // namespace packbound::obj
