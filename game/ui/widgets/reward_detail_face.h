#pragma once

#include "game/ui/screen.h"

namespace packbound {
class decoration;
class text_button;
} // namespace packbound

/// The reward detail popups' atlas, on which the dungeon modes' confirmations stand too: the panel "bg" and the
/// button "btn", whose caption is white.
namespace packbound::reward_detail_face {

inline constexpr const char* ATLAS = "popups/reward_detail/reward_detail";
inline constexpr double CAPTION_SIZE = 30;

/// A button on the atlas's "btn" at that place, with its caption. It does not click by itself.
text_button* add_button(engine::container* in_parent, const engine::texture_atlas* in_atlas, engine::point in_place,
                        std::string_view in_caption, engine::callback<> in_callback);
/// The confirmations' gold sigil at a little over half its size, turning round that point and letting touches through.
decoration* add_sigil(engine::container* in_parent, engine::point in_center);

} // namespace packbound::reward_detail_face
