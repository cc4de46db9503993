#pragma once

#include <optional>
#include <string>

#include "game/logic/deck/data/deck_data.h"
#include "game/ui/kit.h"

/// How the deck screens show what a deck pays.
namespace packbound::ui::popups::deck_reward {

using logic::deck::data::deck_data;

std::string name(const deck_data& in_deck);
void show_detail(const deck_data& in_deck);

/// Puts the reward, at the slot's own size, in the middle of the box, over a screen's own ground picture when given
/// (for a boss deck the boss's card). The slot, or null when none could be made.
engine::display_object* add_slot(engine::container* in_parent, const engine::rect& in_box, const deck_data& in_deck,
                                 engine::texture* in_ground = nullptr);
/// How a boss deck's bounty reads: gold and rubies by their icon and a bare amount, anything else by name and count,
/// in white or the equipment grade's colour. Null for equipment missing from its table.
struct bounty_words {
    bool is_goods = false;
    std::string text;
    theme::color fill = theme::WHITE;
};
std::optional<bounty_words> describe_bounty(int in_type, int in_index, double in_value);

/// What `add_bounty` made: the picture of gold and rubies only, and the text, each null when not made.
struct bounty {
    engine::image* picture = nullptr;
    engine::text_field* text = nullptr;
};
/// A boss deck's bounty, for a dark ground: gold and rubies as an icon and an amount, anything else by name.
bounty add_bounty(engine::container* in_parent, engine::rect in_box, const deck_data& in_deck, double in_amount_size,
                  double in_name_size, text_align_enum in_name_align);

} // namespace packbound::ui::popups::deck_reward
