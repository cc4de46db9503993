#pragma once

#include <optional>
#include <vector>

#include "game/logic/deck/data/deck_data.h"

namespace packbound::logic::deck {

/// Picks the few decks that the player is offered right now. Keeps nothing between calls; the deck manager holds one.
class util_deck_shop {
public:
    using deck_list = std::vector<const data::deck_data*>;

    static constexpr int MAX_COUNT_PET = 1;
    static constexpr int MAX_COUNT_EQUIPMENT = 2;
    static constexpr int MAX_COUNT_ITEM = 5;
    static constexpr int MAX_COUNT_HAMMER = 1;
    static constexpr int MAX_COUNT_SHORT_SWORD = 2;
    static constexpr int MAX_COUNT_BOSS = 100;

    /// The whole deck shop, the decks nearest to completion first.
    deck_list get_shop_item_vec() const;
    /// The shop's item, pet or equipment decks; none for any other type.
    std::optional<deck_list> get_shop_item_vec_part(int in_type, bool in_need_sort) const;
    /// The boss decks that are due to be granted.
    deck_list get_boss_item_vec() const;
};

} // namespace packbound::logic::deck
