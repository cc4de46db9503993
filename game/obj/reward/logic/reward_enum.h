#pragma once

/// The kinds of reward.
namespace packbound::obj::reward_enum {

inline constexpr unsigned TYPE_GOLD_BOX = 0;
inline constexpr unsigned TYPE_RUBY = 1;
inline constexpr unsigned TYPE_CARD = 2;
inline constexpr unsigned TYPE_PET = 3;
inline constexpr unsigned TYPE_EQUIPMENT_CARD = 4;
inline constexpr unsigned TYPE_DECK = 5;
inline constexpr unsigned TYPE_SKILL = 6;
inline constexpr unsigned TYPE_GOLD = 7;
inline constexpr unsigned TYPE_EQUIPMENT = 8;
inline constexpr unsigned TYPE_PET_CARD = 9;
inline constexpr unsigned TYPE_ITEM = 10;
inline constexpr unsigned TYPE_EQUIPMENT_SET = 11;
inline constexpr unsigned TYPE_ITEM_CARD = 12;
inline constexpr unsigned TYPE_STORY_NOTE = 13;
inline constexpr unsigned TYPE_EQUIPMENT_USING_BASE_INDEX = 14;
inline constexpr unsigned TYPE_REBIRTH_PIECE = 15;
inline constexpr unsigned TYPE_KEY = 16;
inline constexpr unsigned TYPE_INGREDIENT = 17;
inline constexpr unsigned TYPE_CUBE = 18;
inline constexpr unsigned TYPE_CUBE_CARD = 19;
inline constexpr unsigned TYPE_DECK_RANDOM = 999;

constexpr bool is_equipment_type(int in_type) {
    return in_type == TYPE_EQUIPMENT || in_type == TYPE_EQUIPMENT_USING_BASE_INDEX;
}

/// A box and a coin count as one kind where a list shows each kind once.
constexpr bool is_gold_type(int in_type) { return in_type == TYPE_GOLD_BOX || in_type == TYPE_GOLD; }

/// Goods match a reward already taken on their type alone, whatever the index.
constexpr bool is_goods_type(int in_type) { return is_gold_type(in_type) || in_type == TYPE_RUBY; }

/// Kinds that a stage may offer again however often they were taken.
constexpr bool is_enable_duplicate_type(int in_type) {
    return is_gold_type(in_type) || in_type == TYPE_EQUIPMENT_CARD || in_type == TYPE_EQUIPMENT_SET ||
           in_type == TYPE_ITEM_CARD;
}

} // namespace packbound::obj::reward_enum
