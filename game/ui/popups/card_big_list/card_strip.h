#pragma once

#include <vector>

#include "game/ui/common/list_obj.h"
#include "game/ui/widgets/card_frame.h"

namespace packbound::ui::popups {

/// Cards at full size in a strip, as wide as the screen, that the player drags sideways.
namespace card_strip {

inline constexpr double HEIGHT = card_frame_front::HEIGHT;
inline constexpr double HEIGHT_WITH_BUTTONS = HEIGHT + 104;

/// The screen's big-card atlas.
inline constexpr const char* ATLAS = "popups/card_big/card_big";
/// Its faces share the big-card atlas. With `in_on_take`, which gets the card, each card has a take button beneath it.
list_view<int>* add(engine::container* in_parent, engine::texture_atlas* in_atlas, double in_y,
                    engine::callback<int> in_on_take = {});
/// Shows the cards that the table knows, with the chosen one as near to the middle as the strip's ends allow.
void fill(list_view<int>* in_strip, std::vector<int> in_card_index_vec, int in_select_card_index);

} // namespace card_strip
} // namespace packbound::ui::popups
