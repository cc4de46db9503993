#pragma once

#include "engine/vexel/gauge.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::stages::game_ui {

using frames = embed_image_ingame_name;

/// The size of a skill's icon, on the hero's buttons and on the pets' portraits.
inline constexpr engine::rect SKILL_ICON_BOX{0, 0, 117, 111};
/// Where a skill's remaining seconds stand on its icon.
inline constexpr engine::rect SKILL_SECONDS_BOX{16, 37, 86, 40};
inline constexpr double DISABLED_ALPHA = 0.5;
/// The floor's name on the button bar, centred at the top of the screen.
inline constexpr engine::rect STAGE_TEXT_BOX{250, 0, 268, 43};

/// An untouchable frame of the "ingame" atlas.
engine::image* add_frame(engine::container* in_parent, std::string_view in_frame, double in_x = 0, double in_y = 0);
/// An untouchable gauge of that atlas.
engine::gauge* add_frame_gauge(engine::container* in_parent, std::string_view in_frame, engine::point in_place = {},
                               engine::gauge_axis in_axis = engine::gauge_axis::horizontal);
/// White letters of a bitmap font in the middle of a box.
engine::text_field* add_bitmap_text(engine::container* in_parent, const engine::rect& in_box, double in_size,
                                    std::string in_font);
/// A line in the title font.
engine::text_field* add_title_text(engine::container* in_parent, const engine::rect& in_box, double in_size,
                                   theme::color in_fill, text_align_enum in_halign = text_align_enum::CENTER);
/// The seconds that are left of a cooltime.
engine::text_field* add_seconds_text(engine::container* in_parent, const engine::rect& in_box);
void stretch(engine::display_object* in_obj, const engine::rect& in_box);

} // namespace packbound::stages::game_ui
