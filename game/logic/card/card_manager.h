#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/card/card_enum.h"

namespace packbound::logic::card {

/// The card shop's picks, and the popups that show cards.
class card_manager : public engine::singleton<card_manager> {
public:
    /// Type 2 below the pet's chance, 3 below both chances together, else 0.
    int random_type(double in_prob_pet, double in_prob_equipment) const;
    /// Any card of the type with equal chance; -1 when the table has none.
    int pick_internal(int in_type) const;

    /// Pays for and grants one card; its index, or -1.
    int pick_normal();
    /// Picks until the count is reached or the gold runs out, and shows the cards.
    bool pick_normal_multi(int in_count);
    /// Pays for three different cards and keeps them as a waiting offer, in the same turn. The choice grants the one
    /// that the player keeps.
    std::optional<std::vector<int>> pick_3();
    /// Pays for a choice from the select offer and opens it.
    bool pick_select();

    /// "vr007" for card 7.
    std::string str_code(int in_index) const;

    bool show_pick_card(int in_index, bool in_need_ani, bool in_is_pick) const;
    bool show_card_big_list(const std::vector<int>& in_index_vec, int in_select_index) const;
    bool show_card_big_list_using_deck(int in_deck_index, int in_select_index) const;
};

/// That many different cards, each of a type rolled anew, or fewer when the table cannot give them. `in_on_drawn`
/// hears each card's slot and index as soon as it is kept, before the next roll.
std::vector<int> draw_distinct(double in_prob_pet, double in_prob_equipment, int in_count,
                               const std::function<void(int, int)>& in_on_drawn = {});

/// Opens the choice of the oldest paid three-card pick still waiting, unless it shows; false when there is nothing to
/// open. A pick paid for stays in the card record until a card is kept, so a quit does not lose it.
bool offer_pending_pick();

} // namespace packbound::logic::card
