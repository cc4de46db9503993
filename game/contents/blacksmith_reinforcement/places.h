#pragma once

#include "game/contents/blacksmith/action_button.h"
#include "game/ui/screen.h"

namespace packbound {
class equipment_pic;
namespace ui::popups::reward_detail_equipment {
class stat_obj;
}
namespace logic::equipment::info {
class equipment_info;
}
namespace logic::blacksmith::reinforcement::data {
class reinforcement_data;
}
} // namespace packbound
#include "game/contents/blacksmith/action_button.h"
#include "game/contents/blacksmith_reinforcement/ani/reinforcement_ani.h"
#include "game/logic/blacksmith/reinforcement/data/local_data.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/util/lists.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/popup/args/blacksmith_shop_arg.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include "game/ui/widgets/stat_lines.h"

namespace packbound::contents::blacksmith_reinforcement {

using logic::equipment::info::equipment_info;

constexpr int SELECT_TYPE_MAIN = 0;
constexpr int SELECT_TYPE_SUB = 1;

/// Where the reinforce button stands in that band.
engine::rect control_button_box(const engine::rect& in_box);

/// What the screen's panels share: their colours, sizes and places, and how they write a piece's stat lines.
namespace parts {

using equipment_enum = logic::equipment::equipment_enum;
using logic::blacksmith::reinforcement::reinforcement_manager;
using logic::equipment::equipment_manager;

inline constexpr theme::color COLOR_GOLD = 0xFFCC00;
inline constexpr theme::color COLOR_ACTION = 0x0F9785;
inline constexpr theme::color COLOR_PLUS = 0xF9680C;
inline constexpr double LINE_HEIGHT = 30;
inline constexpr double TITLE_HEIGHT = 44;
inline constexpr double PIC_SIZE = 103;
/// A piece's stat lines on the overview's columns and the result page.
inline constexpr int STAT_LINE_COUNT = 6;
/// The overview's columns: the piece as it is, and one level on, whose green the arrow shares.
inline constexpr theme::color COLOR_BEFORE = 0x07D48E;
inline constexpr theme::color COLOR_AFTER = 0x00FF00;
// The screen's bands, in the frame's units: the overview's room on the top band, the control's band and its room,
// the lowest band, and the items panel's room from its own top left corner there.
inline constexpr double CONTROL_Y = 324;
inline constexpr double BTM_Y = 579;
inline constexpr engine::rect OVERVIEW_BOX{24, 36, 619, 281};
inline constexpr engine::rect CONTROL_BOX{24, CONTROL_Y + 8, 619, 238};
inline constexpr engine::rect ETC_BOX{24, 8, 619, 112};
inline constexpr double ITEM_SLOT_SIZE = 96;
// The control's band: the main slot, the "+", the smaller material slot, whose picture overhangs it a little, and
// the button.
inline constexpr double MAIN_SIZE = 168;
inline constexpr double SUB_SIZE = 96;
// The slots stand where the scene's pieces start, so that the pictures slide off them: their pictures' corners are
// the scene's start places, in the frame's units.
inline constexpr double MAIN_SLOT_X = reinforcement_ani::MAIN_POS_X - (MAIN_SIZE - PIC_SIZE) / 2;
inline constexpr double SLOTS_TOP = reinforcement_ani::MAIN_POS_Y - (MAIN_SIZE - PIC_SIZE) / 2;
inline constexpr double SUB_SLOT_X = reinforcement_ani::SUB_POS_X - (SUB_SIZE - PIC_SIZE) / 2;
inline constexpr engine::point BUTTON_SIZE{156, 136};
// Under its slot, a piece's name with its level holds our longest name in every language at its full size; the
// material's still ends short of the button and starts past the main slot.
inline constexpr double SLOT_NAME_WIDTH = 258;
inline constexpr double EMPTY_ALPHA = 0.5;
inline constexpr double INVISIBLE_ALPHA = 0.01;
inline constexpr double ITEM_LINE_SIZE = 18;
// A column's name, at the size of its stat lines.
inline constexpr double NAME_SIZE = 20;
inline constexpr double RESULT_LINE_SIZE = 24;
inline constexpr double RESULT_LINE_HEIGHT = 40;
// The overview's places, from the panel's top left corner; a column's name and lines from the column's.
inline constexpr engine::rect OVERVIEW_TITLE_BOX{126, 25, 450, 39};
inline constexpr double OVERVIEW_TITLE_SIZE = 30;
inline constexpr engine::rect OVERVIEW_ARROW_BOX{264, 161, 71, 39};
inline constexpr engine::point BEFORE_PLACE{35, 81};
inline constexpr engine::point AFTER_PLACE{367, 81};
inline constexpr double COLUMN_WIDTH = 306;
inline constexpr double COLUMN_NAME_HEIGHT = 27;
inline constexpr double COLUMN_LINES_Y = 32;
inline constexpr engine::point ITEM_PIC_SIZE{86, 94};

inline std::string piece_name(const equipment_info& in_piece) {
    return equipment_manager::getInstance().str_name(in_piece.base_data());
}

/// Fills the first stat lines from the stats given; the caller has hidden them all.
inline void
fill_lines(const std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>>& in_lines,
           const std::vector<obj::stat_data>& in_stats, theme::color in_color) {
    const obj::stat_manager& stats = obj::stat_manager::getInstance();
    // The lines left over stay hidden, as the caller left them; a stat past the last line is not shown.
    const int count = static_cast<int>(std::min(std::ssize(in_lines), std::ssize(in_stats)));
    for (int line = 0; line < count; ++line) {
        packbound::ui::popups::reward_detail_equipment::stat_obj* const shown = in_lines[line];
        const obj::stat_data& stat = in_stats[line];
        shown->set_info(stat.index(), stats.str_stat(stat.index(), stat.value(), false));
        shown->color(in_color);
        shown->show();
    }
}

/// The overview's lines wait hidden until used; the result page's are only made, under a page that is itself hidden.
inline std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>>
add_lines(engine::container* in_parent, double in_x, double in_y, int in_count, bool in_hidden = true) {
    std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>> lines;
    for (int line = 0; line < in_count; ++line) {
        packbound::ui::popups::reward_detail_equipment::stat_obj* const shown =
            in_parent->add_child(engine::make<packbound::ui::popups::reward_detail_equipment::stat_obj>());
        shown->set_pos(in_x, in_y + line * packbound::ui::popups::reward_detail_equipment::stat_obj::HEIGHT);
        if (in_hidden) shown->hide();
        lines.emplace_back(shown);
    }
    return lines;
}

} // namespace parts

} // namespace packbound::contents::blacksmith_reinforcement
