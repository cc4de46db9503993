/*
 * Numbers the kinds of reward that reward_manager switches on and reward_data stores as its type.
 * The numbers are written into saved rewards, so changing one would make an old save load as
 * another kind.
 */
#pragma once

namespace packbound::obj {

/// The kinds of reward.
struct reward_enum {
    static constexpr unsigned TYPE_GOLD_BOX = 0;
    static constexpr unsigned TYPE_RUBY = 1;
    static constexpr unsigned TYPE_CARD = 2;
    static constexpr unsigned TYPE_PET = 3;
    static constexpr unsigned TYPE_EQUIPMENT_CARD = 4;
    static constexpr unsigned TYPE_DECK = 5;
    static constexpr unsigned TYPE_SKILL = 6;
    static constexpr unsigned TYPE_GOLD = 7;
    static constexpr unsigned TYPE_EQUIPMENT = 8;
    static constexpr unsigned TYPE_PET_CARD = 9;
    static constexpr unsigned TYPE_ITEM = 10;
    static constexpr unsigned TYPE_EQUIPMENT_SET = 11;
    static constexpr unsigned TYPE_ITEM_CARD = 12;
    static constexpr unsigned TYPE_STORY_NOTE = 13;
    static constexpr unsigned TYPE_EQUIPMENT_USING_BASE_INDEX = 14;
    static constexpr unsigned TYPE_REBIRTH_PIECE = 15;
    static constexpr unsigned TYPE_KEY = 16;
    static constexpr unsigned TYPE_INGREDIENT = 17;
    static constexpr unsigned TYPE_CUBE = 18;
    static constexpr unsigned TYPE_CUBE_CARD = 19;
    static constexpr unsigned TYPE_DECK_RANDOM = 999;

    // Covers both ways to name a piece: 8 comes with the index of a row, 14 with a base index from
    // which a row must still be found. A negative type converts to a huge unsigned number and
    // matches neither.
    static constexpr bool is_equipment_type(int in_type) {
        return in_type == TYPE_EQUIPMENT || in_type == TYPE_EQUIPMENT_USING_BASE_INDEX;
    }
};

} // namespace packbound::obj
