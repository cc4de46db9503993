#pragma once

namespace packbound::tutorial {

/// The tutorials, the one-time flags kept among them, and what a running tutorial asks of the screens. Every member
/// is static.
struct tutorial_enum {
    tutorial_enum() = delete;

    // The tutorials.
    static constexpr unsigned TYPE_NONE = 0;
    static constexpr unsigned TYPE_INTRO = 1;
    static constexpr unsigned TYPE_DECK_TAKE = 2;
    static constexpr unsigned TYPE_CARD_TAKE = 3;
    static constexpr unsigned TYPE_PET_TAKE = 4;
    static constexpr unsigned TYPE_EQUIPMENT_TAKE = 5;
    static constexpr unsigned TYPE_MAP_SELECT = 6;
    static constexpr unsigned TYPE_LEVEL_SELECT = 7;
    static constexpr unsigned TYPE_DUNGEON = 8;
    static constexpr unsigned TYPE_PET_CHANGE = 9;
    static constexpr unsigned TYPE_INFINITE_BRIDGE = 15;

    // One-time flags that are kept among the finished tutorials.
    static constexpr unsigned TYPE_REVIEW = 11;
    static constexpr unsigned TYPE_EVENT_LIKE = 12;
    static constexpr unsigned TYPE_KORRO_VERSION_REWARD_TAKE = 29;

    // What a running tutorial asks of the screens.
    static constexpr int STATE_INTRO_TITLE_SHOW = 1;
    static constexpr int STATE_INTRO_CHARACTER_WALK = 2;
    static constexpr int STATE_INTRO_TITLE_HIDE = 3;
    static constexpr int STATE_INTRO_UI_SHOW = 4;
    static constexpr int STATE_MAP_BTN_FIND = 5;
    static constexpr int STATE_DETAIL_BTN_FIND = 6;
    static constexpr int STATE_EQUIP_BTN_FIND = 7;
    static constexpr int STATE_REWARD_BTN_FIND = 8;
    static constexpr int STATE_INVENTORY_BTN_FIND = 9;
    static constexpr int STATE_INVENTORY_ARROW_FIND = 10;
    static constexpr int STATE_PET_ACCESSORY_BTN_FIND = 11;
    static constexpr int STATE_PET_ACCESSORY_FIND = 12;
    static constexpr int STATE_PET_EQUIP_BTN_FIND = 13;
    static constexpr int STATE_EQUIPMENT_BTN_FIND = 14;
    static constexpr int STATE_WORLD_BTN_FIND = 15;
    static constexpr int STATE_LEVEL_SELECT_BTN_FIND = 16;
    static constexpr int STATE_DUNGEON_BTN_FIND = 17;
    static constexpr int STATE_DUNGEON_ENTER_BTN_FIND = 18;
    static constexpr int STATE_PET_CHANGE_SRC_FIND = 19;
    static constexpr int STATE_PET_CHANGE_ARROW_FIND = 20;
    static constexpr int STATE_INFINITE_BRIDGE_TAB_FIND = 21;
    static constexpr int STATE_OPTION_BTN_FIND = 22;
};

} // namespace packbound::tutorial
