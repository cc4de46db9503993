#pragma once

#include <vector>

#include "game/ui/card_frame/big/card_frame_big.h"
#include "game/ui/card_frame/card_frame.h"
#include "game/ui/common/list_obj.h"

namespace packbound::ui::popups::card_big_list {

/// Cards at full size in a strip, as wide as the screen, that the player drags sideways.
namespace list {

inline constexpr double HEIGHT = card_frame_front::HEIGHT;
inline constexpr double HEIGHT_WITH_BUTTONS = HEIGHT + 104;

/// The screen's big-card atlas.
inline constexpr const char* ATLAS = "popups/card_big/card_big";
/// The strip: four pooled rows, one card each.
using list = list_view<int>;

/// Its faces share the big-card atlas. With `in_on_take`, which gets the card, each card has a take button beneath it.
list* add(engine::container* in_parent, engine::texture_atlas* in_atlas, double in_y,
          engine::callback<int> in_on_take = {});
/// Shows the cards that the table knows, with the chosen one as near to the middle as the strip's ends allow; false,
/// with the strip emptied, when no card is given. A list of cards that the table lacks leaves it empty, and answers
/// true.
bool make(list* in_strip, std::vector<int> in_card_index_vec, int in_select_card_index);

} // namespace list
} // namespace packbound::ui::popups::card_big_list
