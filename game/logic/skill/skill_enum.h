#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The skills and the values of a skill row's type fields.
namespace packbound::logic::skill::skill_enum {

inline constexpr unsigned INDEX_BIG_SWORD = 0;
inline constexpr unsigned INDEX_SHOCK = 1;
inline constexpr unsigned INDEX_ATTACK_SPEED_UP = 2;
inline constexpr unsigned INDEX_SHIELD = 3;
inline constexpr unsigned INDEX_HEAL = 4;
inline constexpr unsigned INDEX_DRAGONS_CLAW = 5;
inline constexpr unsigned INDEX_BLIZZARD = 6;
inline constexpr unsigned INDEX_SWORD_JUDGE = 8;
inline constexpr unsigned INDEX_THUNDER = 9;
inline constexpr unsigned INDEX_FIREBALL = 10;
inline constexpr unsigned INDEX_SONATA = 11;
inline constexpr unsigned INDEX_PINK_FLARE = 12;
inline constexpr unsigned INDEX_ATTACK_UP = 13;
inline constexpr unsigned INDEX_CRITICAL_RATIO_UP = 14;
inline constexpr unsigned INDEX_DEFENCE_UP = 15;
inline constexpr unsigned INDEX_CLOCKING = 16;
inline constexpr unsigned INDEX_FIREBALL_RED = 17;
inline constexpr unsigned INDEX_THUNDER_QUEEN = 18;
inline constexpr unsigned INDEX_SWORD_JUDGE_GABRIEL = 19;
inline constexpr unsigned INDEX_THUNDER_BLACK = 20;
inline constexpr unsigned INDEX_ATTACK_GUN_ALL = 21;
inline constexpr unsigned INDEX_PINK_FLARE_SKELETON_KING = 23;
inline constexpr unsigned INDEX_REVIVAL = 25;
inline constexpr unsigned INDEX_FIREBALL_A_UNIT = 27;
inline constexpr unsigned INDEX_FIREBALL_ANDURIEL = 28;
inline constexpr unsigned INDEX_FIREBALL_BERSERKER = 29;
inline constexpr unsigned INDEX_BLEEDING_A_UNIT = 33;
inline constexpr unsigned INDEX_BLEEDING = 34;
inline constexpr unsigned INDEX_MARTIN_MINI = 35;
inline constexpr unsigned INDEX_HEAL_WOOD = 36;
inline constexpr unsigned INDEX_DRAGON_FIRE = 37;
inline constexpr unsigned INDEX_SKILL_MIU = 38;
inline constexpr unsigned INDEX_DRAGON_FIRE_VARID = 39;
inline constexpr unsigned INDEX_DRAGON_FIRE_DROY = 40;
inline constexpr unsigned INDEX_BERSERKER_ALL = 41;
inline constexpr unsigned INDEX_TIME_STOP = 42;
inline constexpr unsigned INDEX_TIME_SLOW = 43;
inline constexpr unsigned INDEX_REVIVAL_MOMO = 44;
inline constexpr unsigned INDEX_AGRO_ALL_ATTACK_SKILL = 45;
inline constexpr unsigned INDEX_SWORD_JUDGE_ALL = 47;
inline constexpr unsigned INDEX_TIME_STOP_ALL = 48;
inline constexpr unsigned INDEX_ATTACK_SPEED_REDUCE = 49;
inline constexpr unsigned INDEX_PINK_FLARE_ALL = 50;
inline constexpr unsigned INDEX_BLIZZARD_STUN = 52;
inline constexpr unsigned INDEX_DRAGON_FIRE_FRONT = 53;
inline constexpr unsigned INDEX_BUBBLE_PRISON = 54;
inline constexpr unsigned INDEX_FIREBALL_MELISA = 55;
inline constexpr unsigned INDEX_CHARACTER_UNIQUE = 99;

inline constexpr int TYPE_ATTACK = 0;
inline constexpr int TYPE_SUB = 1;
inline constexpr int TYPE_CHARACTER_UNIQUE = 2;

inline constexpr std::uint32_t TXT_COLOR_ATTACK = 0x670101;
inline constexpr std::uint32_t TXT_COLOR_SUB = 0xFFFFFF;
inline constexpr std::uint32_t TXT_COLOR_CHARACTER_UNIQUE = 0x019A9A;

inline constexpr int SLOT_1 = 0;
inline constexpr int SLOT_2 = 1;
inline constexpr int SLOT_3 = 2;

inline constexpr int TRIGGER_TYPE_NORMAL = 0;
inline constexpr int TRIGGER_TYPE_BULLET = 1;

inline constexpr int SHOW_TYPE_ONE = 0;
inline constexpr int SHOW_TYPE_EACH = 1;

inline constexpr int TARGET_TYPE_ALL = 0;
inline constexpr int TARGET_TYPE_LINE = 1;
inline constexpr int TARGET_TYPE_ONE = 2;
inline constexpr int TARGET_TYPE_MYSELF = 3;
inline constexpr int TARGET_TYPE_ALL_EXCEPT_ME = 4;

inline constexpr int TARGET_TEAM_MY = 0;
inline constexpr int TARGET_TEAM_ENEMY = 1;

inline constexpr int ACTION_TYPE_ATTACK = 0;
inline constexpr int ACTION_TYPE_SUB = 1;
inline constexpr int ACTION_TYPE_HEAL = 2;
inline constexpr int ACTION_TYPE_ATTACK_SUB = 3;

inline constexpr int POSITION_CENTER = 0;
inline constexpr int POSITION_TOP = 1;
inline constexpr int POSITION_BTM = 2;

inline constexpr int ATTRIBUTE_NONE = -1;
inline constexpr int ATTRIBUTE_FIREBALL = 0;

/// The name of a skill type in the current language; empty for an unknown type.
std::string get_type_str(int in_type);

/// Whether the battle darkens while this skill plays.
constexpr bool is_dark_layer_visible_skill(int in_index) {
    return in_index != INDEX_THUNDER_BLACK && in_index != INDEX_ATTACK_GUN_ALL;
}

/// The path of a skill's skeleton below the image folder, without its extension.
std::string make_db_path(std::string_view in_filename);

} // namespace packbound::logic::skill::skill_enum
