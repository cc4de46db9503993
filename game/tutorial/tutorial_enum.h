/*
 * Holds the numbers by which tutorials and their requests to the screens are known. make_type
 * turns a tutorial number into its step class, and a step names one of the state numbers as its
 * request. The two groups are counted separately and overlap: 5 is both TYPE_EQUIPMENT_TAKE and
 * STATE_MAP_BTN_FIND, so a bare number means nothing without its group.
 */
#pragma once

namespace packbound::tutorial::tutorial_enum {

// The tutorials.
inline constexpr unsigned TYPE_NONE = 0;
inline constexpr unsigned TYPE_INTRO = 1;
inline constexpr unsigned TYPE_DECK_TAKE = 2;
inline constexpr unsigned TYPE_CARD_TAKE = 3;
inline constexpr unsigned TYPE_PET_TAKE = 4;
inline constexpr unsigned TYPE_EQUIPMENT_TAKE = 5;
inline constexpr unsigned TYPE_MAP_SELECT = 6;
inline constexpr unsigned TYPE_LEVEL_SELECT = 7;
inline constexpr unsigned TYPE_DUNGEON = 8;
inline constexpr unsigned TYPE_PET_CHANGE = 9;
// A new tutorial needs a number that no flag below uses either, because both kinds are kept in one
// record: 11, 12 and 29 are taken.
inline constexpr unsigned TYPE_INFINITE_BRIDGE = 15;

// One-time flags that are kept among the finished tutorials.
inline constexpr unsigned TYPE_REVIEW = 11;
// make_type has no case for the flags, so it returns null for 11, 12 and 29.
inline constexpr unsigned TYPE_EVENT_LIKE = 12;
inline constexpr unsigned TYPE_KORRO_VERSION_REWARD_TAKE = 29;

// What a running tutorial asks of the screens.
inline constexpr int STATE_INTRO_TITLE_SHOW = 1;
inline constexpr int STATE_INTRO_CHARACTER_WALK = 2;
inline constexpr int STATE_INTRO_TITLE_HIDE = 3;
inline constexpr int STATE_INTRO_UI_SHOW = 4;
inline constexpr int STATE_MAP_BTN_FIND = 5;
inline constexpr int STATE_DETAIL_BTN_FIND = 6;
inline constexpr int STATE_EQUIP_BTN_FIND = 7;
inline constexpr int STATE_REWARD_BTN_FIND = 8;
inline constexpr int STATE_INVENTORY_BTN_FIND = 9;
inline constexpr int STATE_INVENTORY_ARROW_FIND = 10;
inline constexpr int STATE_PET_ACCESSORY_BTN_FIND = 11;
inline constexpr int STATE_PET_ACCESSORY_FIND = 12;
inline constexpr int STATE_PET_EQUIP_BTN_FIND = 13;
inline constexpr int STATE_EQUIPMENT_BTN_FIND = 14;
inline constexpr int STATE_WORLD_BTN_FIND = 15;
inline constexpr int STATE_LEVEL_SELECT_BTN_FIND = 16;
inline constexpr int STATE_DUNGEON_BTN_FIND = 17;
inline constexpr int STATE_DUNGEON_ENTER_BTN_FIND = 18;
inline constexpr int STATE_PET_CHANGE_SRC_FIND = 19;
inline constexpr int STATE_PET_CHANGE_ARROW_FIND = 20;
inline constexpr int STATE_INFINITE_BRIDGE_TAB_FIND = 21;
inline constexpr int STATE_OPTION_BTN_FIND = 22;

} // namespace packbound::tutorial::tutorial_enum
