#pragma once

#include <optional>
#include <vector>

#include "game/logic/deck/data/deck_data.h"

/// Picks the few decks that the player is offered right now.
namespace packbound::logic::deck::util_deck_shop {

using deck_list = std::vector<const data::deck_data*>;

inline constexpr int MAX_COUNT_PET = 1;
inline constexpr int MAX_COUNT_EQUIPMENT = 2;
inline constexpr int MAX_COUNT_ITEM = 5;
inline constexpr int MAX_COUNT_HAMMER = 1;
inline constexpr int MAX_COUNT_SHORT_SWORD = 2;
inline constexpr int MAX_COUNT_BOSS = 100;

/// The whole deck shop, the decks nearest to completion first.
deck_list get_shop_item_vec();
/// The shop's item, pet or equipment decks; none for any other type.
std::optional<deck_list> get_shop_item_vec_part(int in_type, bool in_need_sort);
/// The boss decks that are due to be granted.
deck_list get_boss_item_vec();

} // namespace packbound::logic::deck::util_deck_shop
