/*
 * Shared colours, sizes and small builders that keep notes and pictures alike across the rows of
 * the shop's tabs.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/contents/shop/shop_row.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::contents::shop::row_parts {

// What the rows of several tabs write alike.
inline constexpr theme::color NAME_COLOR = theme::LIGHT_GOLD;
inline constexpr theme::color NOTE_COLOR = 0x07D48E;
inline constexpr double NOTE_HEIGHT = 26;
inline constexpr double NOTE_SIZE = 19;

// Changes out_text: the note takes a strip 26 high from its bottom, so a rectangle 100 high is
// left with 74. Add the note before laying out other text in the same rectangle, or the two
// overlap.
inline engine::text_field* add_note(engine::container* in_parent, engine::rect& out_text, std::string_view in_text) {
    return kit::add_text(in_parent, kit::take_bottom(out_text, NOTE_HEIGHT, 0), in_text,
                         theme::BODY_LIGHT.sized(NOTE_SIZE).colored(NOTE_COLOR), text_align_enum::LEFT);
}

inline user_pic* add_picture(engine::container* in_parent, const engine::rect& in_box, const std::string& in_path) {
    user_pic* const pic = kit::add_pic(in_parent, in_box);
    pic->set_pic_using_url("", in_path);
    return pic;
}

/// A picture of the gold and ruby packs.
std::string goods_picture(const std::string& in_name);

} // namespace packbound::contents::shop::row_parts
