#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace packbound::logic::equipment::equipment_enum {

// Equipment types, which are also the slots. No piece has the type of a pet's second accessory slot.
inline constexpr unsigned TYPE_WEAPON = 0;
inline constexpr unsigned TYPE_SHIELD = 1;
inline constexpr unsigned TYPE_ACCESSORY = 2;
inline constexpr unsigned TYPE_ACCESSORY2 = 3;
inline constexpr unsigned TYPE_ARMOR = 4;
inline constexpr unsigned TYPE_ALL = 999;

/// The types that pieces have, in the order in which a list of all types joins them.
inline constexpr std::array PIECE_TYPES{TYPE_WEAPON, TYPE_SHIELD, TYPE_ACCESSORY, TYPE_ARMOR};

// Grades, from low to high. The _61 grades are worn from LEVEL_FOR_GRADE_51 on.
inline constexpr unsigned GRADE_D = 0;
inline constexpr unsigned GRADE_C = 1;
inline constexpr unsigned GRADE_C_61 = 6;
inline constexpr unsigned GRADE_B = 2;
inline constexpr unsigned GRADE_B_61 = 4;
inline constexpr unsigned GRADE_A = 3;
inline constexpr unsigned GRADE_A_61 = 5;
inline constexpr unsigned LEVEL_FOR_GRADE_51 = 51;

/// No type, grade or kind: what a missing row or piece answers. Tables and saves write it as -1.
inline constexpr unsigned NONE = static_cast<unsigned>(-1);

inline constexpr unsigned GRADE_COMPARE_RESULT_SAME = 0;
inline constexpr unsigned GRADE_COMPARE_RESULT_LEFT_HIGH = 1;
inline constexpr unsigned GRADE_COMPARE_RESULT_RIGHT_HIGH = 2;

// Kinds of picks and pick cards.
inline constexpr unsigned GRADE_TYPE_NORMAL = 0;
inline constexpr unsigned GRADE_TYPE_PREMIUM = 1;
inline constexpr unsigned GRADE_TYPE_A = 2;
inline constexpr unsigned GRADE_TYPE_B = 3;
inline constexpr unsigned GRADE_TYPE_PREMIUM_61 = 4;
inline constexpr unsigned GRADE_TYPE_A_61 = 5;
inline constexpr unsigned GRADE_TYPE_B_61 = 6;
inline constexpr unsigned GRADE_TYPE_TOP10 = 7;
inline constexpr unsigned GRADE_TYPE_TOP20 = 8;

inline constexpr unsigned PICK_NORMAL_GRADE_MIN = GRADE_D;
inline constexpr unsigned PICK_NORMAL_GRADE_MAX = GRADE_A;
inline constexpr unsigned PICK_PREMIUM_GRADE_MIN = GRADE_C;
inline constexpr unsigned PICK_PREMIUM_GRADE_MAX = GRADE_A;

// Answers of the equip rules, for cubes as well.
inline constexpr unsigned EQUIP_RESULT_OK = 0;
inline constexpr unsigned EQUIP_RESULT_FAIL_NOT_EXIST = 1;
inline constexpr unsigned EQUIP_RESULT_FAIL_NOT_ENOUGH_LEVEL = 2;
inline constexpr unsigned EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE = 3;
inline constexpr unsigned EQUIP_RESULT_FAIL_NOT_DUPLICATE = 4;
inline constexpr unsigned EQUIP_RESULT_FAIL_ALREADY_EQUIPPED = 5;
inline constexpr unsigned EQUIP_RESULT_FAIL_NOT_SAME_NAME = 6;
inline constexpr unsigned EQUIP_RESULT_FAIL_NOT_SAME_SUB_EQUIPMENT = 7;

// Where a shown piece lies.
inline constexpr unsigned EQUIP_STATE_EQUIPPED = 0;
inline constexpr unsigned EQUIP_STATE_INVENTORY = 1;
inline constexpr unsigned EQUIP_STATE_WAREHOUSE = 2;

// Why a move between inventory and warehouse failed.
inline constexpr int ERROR_CODE_NULL = -1;
inline constexpr int ERROR_CODE_LOCK = -2;
inline constexpr int ERROR_CODE_EQUIPPED = -3;
inline constexpr int ERROR_CODE_MAX = -4;

inline constexpr int SHOP_DEFAULT_COUNT = 2;
inline constexpr int SHOP_MIN_COUNT = 2;
inline constexpr int SHOP_MAX_COUNT = 7;
inline constexpr double SELL_COST_MAX = 20000;
inline constexpr double SELL_COUNT_MAX = 100;
inline constexpr unsigned PICK_PREMIUM_FIX_GRADE_B_COUNT = 5;
inline constexpr unsigned PICK_PREMIUM_FIX_GRADE_A_COUNT = 10;
inline constexpr unsigned EQUIPMENT_SET_COUNT_MIN = 2;
inline constexpr unsigned EQUIPMENT_SET_COUNT_MAX = 4;
inline constexpr double PICK_NORMAL_MULTI_SALE_RATIO = 0.1;

// Cumulative thresholds on one draw.
inline constexpr double PICK_NORMAL_PROB_A = 0.0015;
inline constexpr double PICK_NORMAL_PROB_B = 0.01;
inline constexpr double PICK_NORMAL_PROB_C = 0.2;
inline constexpr double PICK_PREMIUM_PROB_A = 0.05;
inline constexpr double PICK_PREMIUM_PROB_B = 0.2;
inline constexpr double SHOP_RANDOM_PROB_A = 0.0015;
inline constexpr double SHOP_RANDOM_PROB_B = 0.01;
inline constexpr double SHOP_RANDOM_PROB_C = 0.15;

inline constexpr std::uint32_t TXT_COLOR_GRADE_D = 0xFFFFFF;
inline constexpr std::uint32_t TXT_COLOR_GRADE_C = 0x009966;
inline constexpr std::uint32_t TXT_COLOR_GRADE_B = 0x07DEE6;
inline constexpr std::uint32_t TXT_COLOR_GRADE_A = 0xF9680C;
inline constexpr std::uint32_t TXT_COLOR_GRADE_A_TYPE2 = 0xFF9933;
inline constexpr std::uint32_t TXT_COLOR_SET_ITEM = 0xCC00FF;

inline constexpr unsigned SET_INDEX_LAVA = 0;
inline constexpr unsigned SET_INDEX_BLOOD = 2;

// Rows of the equipment table that rules name.
inline constexpr unsigned INDEX_WEAPON_LAVA = 308;
inline constexpr unsigned INDEX_WEAPON_LAVA_HIGH = 146;
inline constexpr unsigned INDEX_WEAPON_WIND = 215;
inline constexpr unsigned INDEX_WEAPON_LENE = 311;
inline constexpr unsigned INDEX_WEAPON_WOOD = 207;
inline constexpr unsigned INDEX_WEAPON_BLOOD = 210;
inline constexpr unsigned INDEX_WEAPON_MARTIN = 213;
inline constexpr unsigned INDEX_WEAPON_RICH = 48;

inline constexpr unsigned INDEX_SHIELD_MARTIN = 297;
inline constexpr unsigned INDEX_SHIELD_LAVA = 309;
inline constexpr unsigned INDEX_SHIELD_LAVA_HIGH = 147;
inline constexpr unsigned INDEX_SHIELD_WOOD = 208;
inline constexpr unsigned INDEX_SHIELD_BLOOD = 211;
inline constexpr unsigned INDEX_SHIELD_ATTRACTION = 219;
inline constexpr unsigned INDEX_SHIELD_RICH = 97;

inline constexpr unsigned INDEX_RING_LAVA = 149;
inline constexpr unsigned INDEX_RING_LAVA_HIGH = 190;
inline constexpr unsigned INDEX_RING_PRING = 153;
inline constexpr unsigned INDEX_RING_WATER = 155;
inline constexpr unsigned INDEX_RING_ORBIT = 157;
inline constexpr unsigned INDEX_RING_ICE_FLOWER = 159;
inline constexpr unsigned INDEX_RING_IRON = 161;
inline constexpr unsigned INDEX_RING_REVIVAL = 162;
inline constexpr unsigned INDEX_RING_LIGHT = 154;
inline constexpr unsigned INDEX_RING_ENDURANCE = 179;
inline constexpr unsigned INDEX_RING_MORGAN = 203;
inline constexpr unsigned INDEX_RING_ELLY = 205;
inline constexpr unsigned INDEX_RING_ORBIT_61B = 173;
inline constexpr unsigned INDEX_RING_IRON_61B = 177;
inline constexpr unsigned INDEX_RING_LIGHT_61B = 171;
inline constexpr unsigned INDEX_RING_BALELON_LV51 = 292;
inline constexpr unsigned INDEX_RING_EXP = 148;
inline constexpr unsigned INDEX_RING_LENE = 301;
inline constexpr unsigned INDEX_RING_LENE_DRAGON = 310;
inline constexpr unsigned INDEX_RING_WIND = 216;
inline constexpr unsigned INDEX_RING_WOOD = 209;
inline constexpr unsigned INDEX_RING_BLOOD = 212;
inline constexpr unsigned INDEX_RING_MARTIN = 214;
inline constexpr unsigned INDEX_RING_ATTRACTION = 220;
inline constexpr unsigned INDEX_RING_RICH = 131;
inline constexpr unsigned INDEX_RING_DARK = 300;
inline constexpr unsigned INDEX_RING_MIU = 303;
inline constexpr unsigned INDEX_RING_ARINA = 202;
inline constexpr unsigned INDEX_RING_DRAGON = 302;
inline constexpr unsigned INDEX_RING_ICE = INDEX_RING_ICE_FLOWER;
inline constexpr unsigned INDEX_RING_POCHI = 204;
inline constexpr unsigned INDEX_RING_CLOCKING = 206;

inline constexpr unsigned INDEX_ARMOR_WOOD_DEFAULT = 197;
inline constexpr unsigned INDEX_ARMOR_WOOD = 163;
inline constexpr unsigned INDEX_ARMOR_BLOOD_DEFAULT = 198;
inline constexpr unsigned INDEX_ARMOR_BLOOD = 164;
inline constexpr unsigned INDEX_ARMOR_LENNE = 165;
inline constexpr unsigned INDEX_ARMOR_MARTIN = 298;
inline constexpr unsigned INDEX_ARMOR_MARTIN_OLD = 299;
inline constexpr unsigned INDEX_ARMOR_EXP = 304;
inline constexpr unsigned INDEX_ARMOR_RICH = 305;
inline constexpr unsigned INDEX_ARMOR_LAVA = 306;
inline constexpr unsigned INDEX_ARMOR_LAVA_HIGH = 307;

inline constexpr unsigned INDEX_CROONG_HAMMER_GRADE_C = 199;
inline constexpr unsigned INDEX_CROONG_HAMMER_GRADE_B = 200;
inline constexpr unsigned INDEX_CROONG_HAMMER_GRADE_A = 201;
inline constexpr unsigned INDEX_BILLY_SHORT_SWORD_GRADE_B = 295;
inline constexpr unsigned INDEX_BILLY_SHORT_SWORD_GRADE_A = 296;

// Rows of the design table whose armours have a symbol of their own.
inline constexpr unsigned BASE_INDEX_ARMOR_WOOD = 97;
inline constexpr unsigned BASE_INDEX_ARMOR_WOOD_HIGH = 137;
inline constexpr unsigned BASE_INDEX_ARMOR_BLOOD = 98;
inline constexpr unsigned BASE_INDEX_ARMOR_BLOOD_HIGH = 138;
inline constexpr unsigned BASE_INDEX_ARMOR_DRAGON = 99;
inline constexpr unsigned BASE_INDEX_ARMOR_DRAGON_OLD = 100;
inline constexpr unsigned BASE_INDEX_ARMOR_DRAGON_HIGH = 102;
inline constexpr unsigned BASE_INDEX_ARMOR_MARTIN = 129;
inline constexpr unsigned BASE_INDEX_ARMOR_MARTIN_OLD = 130;
inline constexpr unsigned BASE_INDEX_ARMOR_EXP = 135;
inline constexpr unsigned BASE_INDEX_ARMOR_RICH = 136;
inline constexpr unsigned BASE_INDEX_ARMOR_LAVA = 139;
inline constexpr unsigned BASE_INDEX_ARMOR_LAVA_HIGH = 140;

/// The grade's place from low (0) to high (6), or -1 for a value that is no grade.
int grade_rank(unsigned in_grade);
/// One of GRADE_COMPARE_RESULT_*.
unsigned grade_compare(unsigned in_left, unsigned in_right);
/// The grade's letter (GRADE_D, GRADE_C, GRADE_B or GRADE_A), or -1 for a value that is no grade.
int get_total_grade(unsigned in_grade);

std::string str_grade(unsigned in_grade, bool in_add_grade_word);
std::string str_equipment(unsigned in_type);
std::string get_error_str(int in_code);

std::uint32_t get_grade_color(unsigned in_grade, bool in_second_style = false);
std::uint32_t get_stat_color(unsigned in_grade);
std::uint32_t get_diff_stat_color(double in_difference);

/// Units below this level cannot wear the _61 grades.
constexpr bool is_below_level_for_grade_51(int in_level) { return in_level < static_cast<int>(LEVEL_FOR_GRADE_51); }

constexpr bool is_grade_61(unsigned in_grade) {
    return in_grade == GRADE_C_61 || in_grade == GRADE_B_61 || in_grade == GRADE_A_61;
}

/// The type of the pieces that go into a slot.
constexpr unsigned piece_type_of_slot(unsigned in_slot) {
    return in_slot == TYPE_ACCESSORY2 ? TYPE_ACCESSORY : in_slot;
}

constexpr bool is_lava_ring(int in_index) { return in_index == INDEX_RING_LAVA || in_index == INDEX_RING_LAVA_HIGH; }

/// The lava weapons, shields and rings, which together add berserk; the lava armour adds nothing to it.
constexpr bool is_lava_berserker_piece(int in_index) {
    return in_index == INDEX_WEAPON_LAVA || in_index == INDEX_WEAPON_LAVA_HIGH || in_index == INDEX_SHIELD_LAVA ||
           in_index == INDEX_SHIELD_LAVA_HIGH || is_lava_ring(in_index);
}

constexpr bool is_croong_hammer(int in_index) {
    return in_index == INDEX_CROONG_HAMMER_GRADE_C || in_index == INDEX_CROONG_HAMMER_GRADE_B ||
           in_index == INDEX_CROONG_HAMMER_GRADE_A;
}

constexpr bool is_billy_short_sword(int in_index) {
    return in_index == INDEX_BILLY_SHORT_SWORD_GRADE_B || in_index == INDEX_BILLY_SHORT_SWORD_GRADE_A;
}

/// Hammers and short swords lie among the weapons, but take no place and are never listed or sold with them.
constexpr bool is_blacksmith_piece(int in_index) {
    return is_croong_hammer(in_index) || is_billy_short_sword(in_index);
}

} // namespace packbound::logic::equipment::equipment_enum
