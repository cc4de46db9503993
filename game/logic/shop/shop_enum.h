/*
 * Names the plain integers by which shop code tells currencies, promotions, screens, categories
 * and single goods apart. A TYPE_ number goes into buy_goods, which finds the price and category
 * by it and sends it to the server as "type"; the category then picks what is granted. Each prefix
 * is a number range of its own, and the compiler does not catch a mix-up: 3 is PAY_TYPE_KEY,
 * TAB_GOODS and CATEGORY_REVIVAL alike.
 */
#pragma once

/// The goods of the price table, their categories and the currencies that pay for them.
namespace packbound::logic::shop::shop_enum {

// Gold is the default in cost_data. The numbers skip 2, so they cannot serve as a dense index.
inline constexpr int PAY_TYPE_GOLD = 0;
inline constexpr int PAY_TYPE_RUBY = 1;
inline constexpr int PAY_TYPE_KEY = 3;

inline constexpr int PROMOTION_TYPE_ADD = 0;
inline constexpr int PROMOTION_TYPE_SALE = 1;

// How a promotion's offset is read: 10 is ten percent under the first and ten units under the
// second. cost_data starts with the second.
inline constexpr int SALE_UNIT_PERCENT = 0;
inline constexpr int SALE_UNIT_COUNT = 1;

inline constexpr int TAB_EQUIPMENT = 0;
inline constexpr int TAB_SKILL = 1;
inline constexpr int TAB_ITEM = 2;
inline constexpr int TAB_GOODS = 3;
inline constexpr int TAB_SPECIAL = 4;
// Meaningful only together with its tab, since the same 2 is also TAB_ITEM.
inline constexpr int SUB_TAB_GOLD = 2;
/// Of the equipment tab, whose other sub-tabs are numbered by equipment type.
inline constexpr int SUB_TAB_CUBE = 99;

// Of these, grant_goods handles only gold, key and the two reinforcement categories. A new
// category that buy_goods should hand out needs a case there as well.
inline constexpr int CATEGORY_ETC = 0;
inline constexpr int CATEGORY_GOLD = 2;
inline constexpr int CATEGORY_REVIVAL = 3;
inline constexpr int CATEGORY_PICK_WEAPON = 4;
inline constexpr int CATEGORY_PICK_ARMOR = 5;
inline constexpr int CATEGORY_PICK_ACCESSORY = 6;
inline constexpr int CATEGORY_ITEM = 7;
inline constexpr int CATEGORY_CARD = 8;
inline constexpr int CATEGORY_KEY = 10;
inline constexpr int CATEGORY_INFINITE_BRIDGE = 11;
inline constexpr int CATEGORY_REINFORCEMENT_SAFE = 12;
inline constexpr int CATEGORY_REINFORCEMENT_ADD = 13;
inline constexpr int CATEGORY_PICK_CUBE = 16;

// These numbers travel to the server, so renumbering one would change which goods a request names.
// The gaps in the sequence are harmless, as long as a new entry takes a number that is not in use.
inline constexpr int TYPE_GOLD1 = 6;
inline constexpr int TYPE_GOLD2 = 7;
inline constexpr int TYPE_GOLD3 = 8;
inline constexpr int TYPE_GOLD4 = 9;
inline constexpr int TYPE_GOLD5 = 10;
inline constexpr int TYPE_GOLD6 = 11;
inline constexpr int TYPE_REVIVAL1 = 12;
inline constexpr int TYPE_REVIVAL2 = 13;
inline constexpr int TYPE_REVIVAL3 = 14;
inline constexpr int TYPE_REVIVAL_BOSS = 15;
// Weapon, armor and accessory follow one pattern, four numbers apart: premium, its continuity
// form, normal, its continuity form. Weapon starts at 16, armor at 20 and accessory at 24, and a
// continuity form is its single form plus 1.
inline constexpr int TYPE_PICK_WEAPON_PREMIUM = 16;
inline constexpr int TYPE_PICK_WEAPON_PREMIUM_CONTINUITY = 17;
inline constexpr int TYPE_PICK_WEAPON_NORMAL = 18;
inline constexpr int TYPE_PICK_WEAPON_NORMAL_CONTINUITY = 19;
inline constexpr int TYPE_PICK_ARMOR_PREMIUM = 20;
inline constexpr int TYPE_PICK_ARMOR_PREMIUM_CONTINUITY = 21;
inline constexpr int TYPE_PICK_ARMOR_NORMAL = 22;
inline constexpr int TYPE_PICK_ARMOR_NORMAL_CONTINUITY = 23;
inline constexpr int TYPE_PICK_ACCESSARY_PREMIUM = 24;
inline constexpr int TYPE_PICK_ACCESSARY_PREMIUM_CONTINUITY = 25;
inline constexpr int TYPE_PICK_ACCESSARY_NORMAL = 26;
inline constexpr int TYPE_PICK_ACCESSARY_NORMAL_CONTINUITY = 27;
inline constexpr int TYPE_EQUIPMENT_SLOT_ADD = 28;
inline constexpr int TYPE_EQUIPMENT_SLOT_ADD2 = 29;
inline constexpr int TYPE_EQUIPMENT_SLOT_ADD3 = 30;
inline constexpr int TYPE_EQUIPMENT_SLOT_ADD4 = 31;
inline constexpr int TYPE_EQUIPMENT_SLOT_ADD5 = 32;
// The armor and accessory resets are 41 and 42, not next to this one, so they cannot be reached by
// adding an equipment type.
inline constexpr int TYPE_EQUIPMENT_WEAPON_SLOT_RESET = 33;
inline constexpr int TYPE_CARD_SELECT_RESET = 34;
inline constexpr int TYPE_CARD_SELECT_1 = 35;
inline constexpr int TYPE_CARD_SELECT_2 = 36;
inline constexpr int TYPE_CARD_PICK_NORMAL = 37;
inline constexpr int TYPE_CARD_PICK3_1 = 38;
inline constexpr int TYPE_CARD_PICK3_2 = 39;
inline constexpr int TYPE_CARD_PICK3_3 = 40;
inline constexpr int TYPE_EQUIPMENT_ARMOR_SLOT_RESET = 41;
inline constexpr int TYPE_EQUIPMENT_ACCESSORY_SLOT_RESET = 42;
inline constexpr int TYPE_KEY2 = 53;
inline constexpr int TYPE_KEY3 = 54;
inline constexpr int TYPE_KEY4 = 55;
inline constexpr int TYPE_KEY5 = 56;
// Out of line with the other keys, which run from 53 to 56. Counting up from here goes wrong:
// TYPE_KEY1 + 1 is 60, a dungeon revival.
inline constexpr int TYPE_KEY1 = 59;
// Acts run without a gap, so act n is 59 + n, up to 64 for act 5.
inline constexpr int TYPE_REVIVAL_DUNGEON_ACT1 = 60;
inline constexpr int TYPE_REVIVAL_DUNGEON_ACT2 = 61;
inline constexpr int TYPE_REVIVAL_DUNGEON_ACT3 = 62;
inline constexpr int TYPE_REVIVAL_DUNGEON_ACT4 = 63;
inline constexpr int TYPE_REVIVAL_DUNGEON_ACT5 = 64;
inline constexpr int TYPE_PICK_EQUIPMENT_PREMIUM_61 = 75;
inline constexpr int TYPE_PICK_EQUIPMENT_PREMIUM_61_ALL = 76;
inline constexpr int TYPE_INFINITE_BRIDGE_MOVE_1F = 83;
inline constexpr int TYPE_INFINITE_BRIDGE_MOVE_SELECT = 85;
inline constexpr int TYPE_REBIRTH_PIECE_RESET = 86;
inline constexpr int TYPE_REINFORCEMENT_SAFE1 = 94;
inline constexpr int TYPE_REINFORCEMENT_SAFE2 = 95;
inline constexpr int TYPE_REINFORCEMENT_SAFE3 = 96;
inline constexpr int TYPE_REINFORCEMENT_SAFE4 = 97;
inline constexpr int TYPE_REINFORCEMENT_ADD1 = 98;
inline constexpr int TYPE_REINFORCEMENT_ADD2 = 99;
inline constexpr int TYPE_REINFORCEMENT_ADD3 = 100;
inline constexpr int TYPE_REINFORCEMENT_ADD4 = 101;
inline constexpr int TYPE_REINFORCEMENT_ADD_GOLD = 102;
// The sale entries repeat the nine reinforcement goods above in the same order, each 9 higher:
// SAFE1 goes from 94 to 103, and ADD_GOLD from 102 to 111. They are goods types in their own
// right, so a lookup by type tells them from the regular ones.
inline constexpr int TYPE_REINFORCEMENT_SAFE1_SALE = 103;
inline constexpr int TYPE_REINFORCEMENT_SAFE2_SALE = 104;
inline constexpr int TYPE_REINFORCEMENT_SAFE3_SALE = 105;
inline constexpr int TYPE_REINFORCEMENT_SAFE4_SALE = 106;
inline constexpr int TYPE_REINFORCEMENT_ADD1_SALE = 107;
inline constexpr int TYPE_REINFORCEMENT_ADD2_SALE = 108;
inline constexpr int TYPE_REINFORCEMENT_ADD3_SALE = 109;
inline constexpr int TYPE_REINFORCEMENT_ADD4_SALE = 110;
inline constexpr int TYPE_REINFORCEMENT_ADD_GOLD_SALE = 111;
inline constexpr int TYPE_PICK_CUBE_NORMAL = 141;
inline constexpr int TYPE_PICK_CUBE_NORMAL_51 = 142;
inline constexpr int TYPE_PICK_CUBE_GRADE_A_51 = 143;
inline constexpr int TYPE_REBIRTH_PIECE_COMPOSE = 144;
// Lies far above the highest goods number here, 144, and so collides with none of them.
inline constexpr int TYPE_NONE = 9999;

} // namespace packbound::logic::shop::shop_enum
