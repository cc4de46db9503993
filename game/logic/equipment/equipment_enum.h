#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace packbound::logic::equipment {

/// The equipment's vocabulary: types, grades, pick kinds, equip results, move errors, odds and the rows that rules
/// name, with the few helpers that read them.
struct equipment_enum {

    // Equipment types, which are also the slots. No piece has the type of a pet's second accessory slot.
    static constexpr unsigned TYPE_WEAPON = 0;
    static constexpr unsigned TYPE_SHIELD = 1;
    static constexpr unsigned TYPE_ACCESSORY = 2;
    static constexpr unsigned TYPE_ACCESSORY2 = 3;
    static constexpr unsigned TYPE_ARMOR = 4;
    static constexpr unsigned TYPE_ALL = 999;

    // Grades, from low to high. The _61 grades are worn from LEVEL_FOR_GRADE_51 on.
    static constexpr unsigned GRADE_D = 0;
    static constexpr unsigned GRADE_C = 1;
    static constexpr unsigned GRADE_C_61 = 6;
    static constexpr unsigned GRADE_B = 2;
    static constexpr unsigned GRADE_B_61 = 4;
    static constexpr unsigned GRADE_A = 3;
    static constexpr unsigned GRADE_A_61 = 5;

    // Kinds of picks and pick cards.
    static constexpr unsigned GRADE_TYPE_NORMAL = 0;
    static constexpr unsigned GRADE_TYPE_PREMIUM = 1;
    static constexpr unsigned GRADE_TYPE_A = 2;
    static constexpr unsigned GRADE_TYPE_B = 3;
    static constexpr unsigned GRADE_TYPE_PREMIUM_61 = 4;
    static constexpr unsigned GRADE_TYPE_A_61 = 5;
    static constexpr unsigned GRADE_TYPE_B_61 = 6;
    static constexpr unsigned GRADE_TYPE_TOP10 = 7;
    static constexpr unsigned GRADE_TYPE_TOP20 = 8;

    static constexpr unsigned PICK_NORMAL_GRADE_MIN = GRADE_D;
    static constexpr unsigned PICK_NORMAL_GRADE_MAX = GRADE_A;
    static constexpr unsigned PICK_PREMIUM_GRADE_MIN = GRADE_C;
    static constexpr unsigned PICK_PREMIUM_GRADE_MAX = GRADE_A;

    // Answers of the equip rules, for cubes as well.
    static constexpr unsigned EQUIP_RESULT_OK = 0;
    static constexpr unsigned EQUIP_RESULT_FAIL_NOT_EXIST = 1;
    static constexpr unsigned EQUIP_RESULT_FAIL_NOT_ENOUGH_LEVEL = 2;
    static constexpr unsigned EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE = 3;
    static constexpr unsigned EQUIP_RESULT_FAIL_NOT_DUPLICATE = 4;
    static constexpr unsigned EQUIP_RESULT_FAIL_ALREADY_EQUIPPED = 5;
    static constexpr unsigned EQUIP_RESULT_FAIL_NOT_SAME_NAME = 6;
    static constexpr unsigned EQUIP_RESULT_FAIL_NOT_SAME_SUB_EQUIPMENT = 7;

    // Where a shown piece lies.
    static constexpr unsigned EQUIP_STATE_EQUIPPED = 0;
    static constexpr unsigned EQUIP_STATE_INVENTORY = 1;
    static constexpr unsigned EQUIP_STATE_WAREHOUSE = 2;

    // Why a move between inventory and warehouse failed.
    static constexpr int ERROR_CODE_NULL = -1;
    static constexpr int ERROR_CODE_LOCK = -2;
    static constexpr int ERROR_CODE_EQUIPPED = -3;
    static constexpr int ERROR_CODE_MAX = -4;

    static constexpr unsigned GRADE_COMPARE_RESULT_SAME = 0;
    static constexpr unsigned GRADE_COMPARE_RESULT_LEFT_HIGH = 1;
    static constexpr unsigned GRADE_COMPARE_RESULT_RIGHT_HIGH = 2;

    static constexpr int SHOP_DEFAULT_COUNT = 2;
    static constexpr int SHOP_MIN_COUNT = 2;
    static constexpr int SHOP_MAX_COUNT = 7;
    static constexpr double SELL_COST_MAX = 20000;
    static constexpr double SELL_COUNT_MAX = 100;
    static constexpr unsigned PICK_PREMIUM_FIX_GRADE_B_COUNT = 5;
    static constexpr unsigned PICK_PREMIUM_FIX_GRADE_A_COUNT = 10;
    static constexpr unsigned LEVEL_FOR_GRADE_51 = 51;
    static constexpr unsigned EQUIPMENT_SET_COUNT_MIN = 2;
    static constexpr unsigned EQUIPMENT_SET_COUNT_MAX = 4;
    static constexpr double PICK_NORMAL_MULTI_SALE_RATIO = 0.1;

    // Cumulative thresholds on one draw.
    static constexpr double PICK_NORMAL_PROB_A = 0.0015;
    static constexpr double PICK_NORMAL_PROB_B = 0.01;
    static constexpr double PICK_NORMAL_PROB_C = 0.2;
    static constexpr double PICK_PREMIUM_PROB_A = 0.05;
    static constexpr double PICK_PREMIUM_PROB_B = 0.2;
    static constexpr double SHOP_RANDOM_PROB_A = 0.0015;
    static constexpr double SHOP_RANDOM_PROB_B = 0.01;
    static constexpr double SHOP_RANDOM_PROB_C = 0.15;

    static constexpr std::uint32_t TXT_COLOR_GRADE_D = 0xFFFFFF;
    static constexpr std::uint32_t TXT_COLOR_GRADE_C = 0x009966;
    static constexpr std::uint32_t TXT_COLOR_GRADE_B = 0x07DEE6;
    static constexpr std::uint32_t TXT_COLOR_GRADE_A = 0xF9680C;
    static constexpr std::uint32_t TXT_COLOR_GRADE_A_TYPE2 = 0xFF9933;
    static constexpr std::uint32_t TXT_COLOR_SET_ITEM = 0xCC00FF;

    static constexpr unsigned SET_INDEX_LAVA = 0;
    static constexpr unsigned SET_INDEX_BLOOD = 2;

    // Rows of the equipment table that rules name.
    static constexpr unsigned INDEX_WEAPON_LAVA = 308;
    static constexpr unsigned INDEX_WEAPON_LAVA_HIGH = 146;
    static constexpr unsigned INDEX_WEAPON_WIND = 215;
    static constexpr unsigned INDEX_WEAPON_LENE = 311;
    static constexpr unsigned INDEX_WEAPON_WOOD = 207;
    static constexpr unsigned INDEX_WEAPON_BLOOD = 210;
    static constexpr unsigned INDEX_WEAPON_MARTIN = 213;
    static constexpr unsigned INDEX_WEAPON_RICH = 48;

    static constexpr unsigned INDEX_SHIELD_MARTIN = 297;
    static constexpr unsigned INDEX_SHIELD_LAVA = 309;
    static constexpr unsigned INDEX_SHIELD_LAVA_HIGH = 147;
    static constexpr unsigned INDEX_SHIELD_WOOD = 208;
    static constexpr unsigned INDEX_SHIELD_BLOOD = 211;
    static constexpr unsigned INDEX_SHIELD_ATTRACTION = 219;
    static constexpr unsigned INDEX_SHIELD_RICH = 97;

    static constexpr unsigned INDEX_RING_LAVA = 149;
    static constexpr unsigned INDEX_RING_LAVA_HIGH = 190;
    static constexpr unsigned INDEX_RING_PRING = 153;
    static constexpr unsigned INDEX_RING_WATER = 155;
    static constexpr unsigned INDEX_RING_ORBIT = 157;
    static constexpr unsigned INDEX_RING_ICE_FLOWER = 159;
    static constexpr unsigned INDEX_RING_IRON = 161;
    static constexpr unsigned INDEX_RING_REVIVAL = 162;
    static constexpr unsigned INDEX_RING_LIGHT = 154;
    static constexpr unsigned INDEX_RING_ENDURANCE = 179;
    static constexpr unsigned INDEX_RING_MORGAN = 203;
    static constexpr unsigned INDEX_RING_ELLY = 205;
    static constexpr unsigned INDEX_RING_ORBIT_61B = 173;
    static constexpr unsigned INDEX_RING_IRON_61B = 177;
    static constexpr unsigned INDEX_RING_LIGHT_61B = 171;
    static constexpr unsigned INDEX_RING_BALELON_LV51 = 292;
    static constexpr unsigned INDEX_RING_EXP = 148;
    static constexpr unsigned INDEX_RING_LENE = 301;
    static constexpr unsigned INDEX_RING_LENE_DRAGON = 310;
    static constexpr unsigned INDEX_RING_WIND = 216;
    static constexpr unsigned INDEX_RING_WOOD = 209;
    static constexpr unsigned INDEX_RING_BLOOD = 212;
    static constexpr unsigned INDEX_RING_MARTIN = 214;
    static constexpr unsigned INDEX_RING_ATTRACTION = 220;
    static constexpr unsigned INDEX_RING_RICH = 131;
    static constexpr unsigned INDEX_RING_DARK = 300;
    static constexpr unsigned INDEX_RING_MIU = 303;
    static constexpr unsigned INDEX_RING_ARINA = 202;
    static constexpr unsigned INDEX_RING_DRAGON = 302;
    static constexpr unsigned INDEX_RING_ICE = INDEX_RING_ICE_FLOWER;
    static constexpr unsigned INDEX_RING_POCHI = 204;
    static constexpr unsigned INDEX_RING_CLOCKING = 206;

    static constexpr unsigned INDEX_ARMOR_WOOD_DEFAULT = 197;
    static constexpr unsigned INDEX_ARMOR_WOOD = 163;
    static constexpr unsigned INDEX_ARMOR_BLOOD_DEFAULT = 198;
    static constexpr unsigned INDEX_ARMOR_BLOOD = 164;
    static constexpr unsigned INDEX_ARMOR_LENNE = 165;
    static constexpr unsigned INDEX_ARMOR_MARTIN = 298;
    static constexpr unsigned INDEX_ARMOR_MARTIN_OLD = 299;
    static constexpr unsigned INDEX_ARMOR_EXP = 304;
    static constexpr unsigned INDEX_ARMOR_RICH = 305;
    static constexpr unsigned INDEX_ARMOR_LAVA = 306;
    static constexpr unsigned INDEX_ARMOR_LAVA_HIGH = 307;

    static constexpr unsigned INDEX_CROONG_HAMMER_GRADE_C = 199;
    static constexpr unsigned INDEX_CROONG_HAMMER_GRADE_B = 200;
    static constexpr unsigned INDEX_CROONG_HAMMER_GRADE_A = 201;
    static constexpr unsigned INDEX_BILLY_SHORT_SWORD_GRADE_B = 295;
    static constexpr unsigned INDEX_BILLY_SHORT_SWORD_GRADE_A = 296;

    // Rows of the design table whose armours have a symbol of their own.
    static constexpr unsigned BASE_INDEX_ARMOR_WOOD = 97;
    static constexpr unsigned BASE_INDEX_ARMOR_WOOD_HIGH = 137;
    static constexpr unsigned BASE_INDEX_ARMOR_BLOOD = 98;
    static constexpr unsigned BASE_INDEX_ARMOR_BLOOD_HIGH = 138;
    static constexpr unsigned BASE_INDEX_ARMOR_DRAGON = 99;
    static constexpr unsigned BASE_INDEX_ARMOR_DRAGON_OLD = 100;
    static constexpr unsigned BASE_INDEX_ARMOR_DRAGON_HIGH = 102;
    static constexpr unsigned BASE_INDEX_ARMOR_MARTIN = 129;
    static constexpr unsigned BASE_INDEX_ARMOR_MARTIN_OLD = 130;
    static constexpr unsigned BASE_INDEX_ARMOR_EXP = 135;
    static constexpr unsigned BASE_INDEX_ARMOR_RICH = 136;
    static constexpr unsigned BASE_INDEX_ARMOR_LAVA = 139;
    static constexpr unsigned BASE_INDEX_ARMOR_LAVA_HIGH = 140;

    /// One of GRADE_COMPARE_RESULT_*.
    static unsigned grade_compare(unsigned in_left, unsigned in_right);
    /// The grade's letter (GRADE_D, GRADE_C, GRADE_B or GRADE_A), or -1 for a value that is no grade.
    static int get_total_grade(unsigned in_grade);

    static std::string str_grade(unsigned in_grade, bool in_add_grade_word);
    static std::string str_equipment(unsigned in_type);

    static std::uint32_t get_grade_color(unsigned in_grade, bool in_second_style = false);
    static std::uint32_t get_stat_color(unsigned in_grade);
    static std::uint32_t get_diff_stat_color(double in_difference);

    static constexpr bool is_lava_ring(int in_index) {
        return in_index == INDEX_RING_LAVA || in_index == INDEX_RING_LAVA_HIGH;
    }

    static constexpr bool is_croong_hammer(int in_index) {
        return in_index == INDEX_CROONG_HAMMER_GRADE_C || in_index == INDEX_CROONG_HAMMER_GRADE_B ||
               in_index == INDEX_CROONG_HAMMER_GRADE_A;
    }

    static constexpr bool is_billy_short_sword(int in_index) {
        return in_index == INDEX_BILLY_SHORT_SWORD_GRADE_B || in_index == INDEX_BILLY_SHORT_SWORD_GRADE_A;
    }

    static std::string get_error_str(int in_code);
};

/// What the rules of this game read from the vocabulary above, beside its own list.
struct equipment_kind {
    /// No type, grade or kind: what a missing row or piece answers. Tables and saves write it as -1.
    static constexpr unsigned NONE = static_cast<unsigned>(-1);

    /// The types that pieces have, in the order in which a list of all types joins them.
    static constexpr std::array PIECE_TYPES{equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD,
                                            equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ARMOR};

    /// Units below this level cannot wear the _61 grades.
    static constexpr bool is_below_level_for_grade_51(int in_level) {
        return in_level < static_cast<int>(equipment_enum::LEVEL_FOR_GRADE_51);
    }

    static constexpr bool is_grade_61(unsigned in_grade) {
        return in_grade == equipment_enum::GRADE_C_61 || in_grade == equipment_enum::GRADE_B_61 ||
               in_grade == equipment_enum::GRADE_A_61;
    }

    /// The type of the pieces that go into a slot.
    static constexpr unsigned piece_type_of_slot(unsigned in_slot) {
        return in_slot == equipment_enum::TYPE_ACCESSORY2 ? equipment_enum::TYPE_ACCESSORY : in_slot;
    }

    /// The lava weapons, shields and rings, which together add berserk; the lava armour adds nothing to it.
    static constexpr bool is_lava_berserker_piece(int in_index) {
        return in_index == equipment_enum::INDEX_WEAPON_LAVA || in_index == equipment_enum::INDEX_WEAPON_LAVA_HIGH ||
               in_index == equipment_enum::INDEX_SHIELD_LAVA || in_index == equipment_enum::INDEX_SHIELD_LAVA_HIGH ||
               equipment_enum::is_lava_ring(in_index);
    }

    /// Hammers and short swords lie among the weapons, but take no place and are never listed or sold with them.
    static constexpr bool is_blacksmith_piece(int in_index) {
        return equipment_enum::is_croong_hammer(in_index) || equipment_enum::is_billy_short_sword(in_index);
    }
};

} // namespace packbound::logic::equipment
