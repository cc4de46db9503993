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
/// The detail popups' stretching pictures, which grow with what the popup holds.
kit::face panel(const engine::texture_atlas* in_atlas);
kit::face title(const engine::texture_atlas* in_atlas);
/// Night blue under a prize or lines.
kit::face showcase(const engine::texture_atlas* in_atlas);
/// Darker paper behind stats and a deck's brief.
kit::face well(const engine::texture_atlas* in_atlas);
/// A light plate under coloured lines.
kit::face plate(const engine::texture_atlas* in_atlas);
/// The frame of a grade's colour behind a picture.
kit::face slot(const engine::texture_atlas* in_atlas, kit::hue in_hue);
/// Green confirms, red removes, blue leads on.
kit::face button(const engine::texture_atlas* in_atlas, kit::hue in_hue = kit::hue::green);

/// The confirmations' gold sigil at a little over half its size, turning round that point, with no touch animation;
/// unless told otherwise it also lets touches through.
decoration* add_sigil(engine::container* in_parent, engine::point in_center, bool in_lets_touches_through = true);

} // namespace packbound::reward_detail_face
