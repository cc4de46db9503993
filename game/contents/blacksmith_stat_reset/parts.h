#pragma once

#include "engine/tween/tween.h"
#include "game/common_lib/font/font_finder.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"
#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/lists.h"
#include "game/logic/util/timeout_obj.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/txt_multiline.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include <array>
#include <charconv>
#include <cmath>

namespace packbound::contents::blacksmith_stat_reset {

using logic::equipment::info::equipment_info;

/// What the screen's panels share: their colours, sizes and places, and how they write a piece's name.
namespace parts {

using equipment_enum = logic::equipment::equipment_enum;

inline constexpr theme::color STAT_COLOR = 0x07D48E;
inline constexpr theme::color RANGE_COLOR = 0xFF0000;
/// The game's colour for instructions; it reads on the panel's paper, where the light greens do not.
inline constexpr theme::color HELP_COLOR = 0x0F9785;
inline constexpr theme::color OPTION_COLOR = 0x676767;
inline constexpr double NAME_HEIGHT = 40;
/// The width of a piece's name and lines in the top area, from the panel's own origin.
inline constexpr double PIECE_WIDTH = 587;
inline constexpr double OPTION_GAP = 30;
/// Two lines of an option fit this width, beside the piece's picture.
inline constexpr double OPTION_WIDTH = 345;
inline constexpr theme::color RUBY_COLOR = 0x00CCCC;
// The controls: three lines of rules over the two resets, each on its card "list_bg".
inline constexpr engine::point HELP_PLACE{29, 19};
inline constexpr double HELP_PITCH = 34;
inline constexpr double HELP_WIDTH = 615;
inline constexpr double HELP_HEIGHT = 32;
inline constexpr double HELP_SIZE = 20;
inline constexpr double SLOT_X = 16;
inline constexpr std::array<double, 2> SLOT_Y{128, 312};
// Within a card.
inline constexpr engine::rect SLOT_TITLE_BOX{24, 16, 352, 36};
inline constexpr double SLOT_TITLE_SIZE = 26;
inline constexpr engine::point SLOT_DESC_PLACE{24, 60};
inline constexpr double SLOT_DESC_PITCH = 24;
inline constexpr double SLOT_DESC_WIDTH = 352;
inline constexpr double SLOT_DESC_SIZE = 20;
inline constexpr engine::rect RUBY_BOX{410, 34, 48, 48};
inline constexpr engine::rect PRICE_BOX{374, 84, 120, 48};
inline constexpr double PRICE_SIZE = 36;
inline constexpr engine::point RESET_PLACE{496, 25};

/// The shortest text that reads back as the same number: 11.5, or 14 for a whole one.
inline std::string shortest(double in_value) {
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), in_value);
    return {text, written.ptr};
}

/// A piece's name and level in its grade's colour; a piece without its rows leaves the line as it was.
inline void write_name(engine::text_field* in_line, const equipment_info& in_piece) {
    if (!in_piece.base_data() || !in_piece.data()) return;
    in_line->set_text(lang_text(lang_enum::REINFORCE_LV2,
                                logic::equipment::equipment_manager::getInstance().str_name(in_piece.base_data()),
                                in_piece.lv()));
    in_line->set_color(equipment_enum::get_grade_color(in_piece.data()->grade()));
}

} // namespace parts

} // namespace packbound::contents::blacksmith_stat_reset
