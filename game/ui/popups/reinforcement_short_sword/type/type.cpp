#include "game/ui/popups/reinforcement_short_sword/type/type.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/font/font_finder.h"
#include "game/ui/common/txt_multiline.h"

#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
using namespace forge_card_look;

} // namespace

namespace reinforcement_short_sword::type {
namespace {
// Everything stands centred on a narrow column: the sword, its name, five lines one every 24 and the help.
constexpr double COLUMN_WIDTH = 362;
constexpr double NAME_HEIGHT = 26;
constexpr int LINE_COUNT = 5;
constexpr double LINE_PITCH = 24;
constexpr double LINE_HEIGHT = 25;
constexpr double HELP_HEIGHT = 44;
/// The card's face "bg" is 460 wide; the body stands at its origin, so the column is centred on that width, and
/// starts under the face's rim of 36 and a gap.
constexpr double CARD_WIDTH = 460;
constexpr double COLUMN_TOP = 36 + theme::GAP;

/// What a sword's body shows of it: the name, the five lines (-1 for the empty one) and the picture.
void fill(engine::text_field& in_name_text, txt_multiline& in_desc, equipment_pic& in_pic, int in_equipment_index,
          int in_name, const std::array<int, LINE_COUNT>& in_lines) {
    in_name_text.set_text(lang_text(in_name));
    for (const int line : in_lines) in_desc.add(line < 0 ? std::string{} : lang_text(line));
    in_pic.set_info(in_equipment_index, true);
}
} // namespace

type_abstract::type_abstract(theme::color in_color) {
    engine::rect in_room{(CARD_WIDTH - COLUMN_WIDTH) / 2, COLUMN_TOP, COLUMN_WIDTH, 0};
    const engine::rect slot = kit::centered(kit::take_top(in_room, PIC_SIZE, theme::GAP), PIC_SIZE, PIC_SIZE);
    const engine::rect name = kit::take_top(in_room, NAME_HEIGHT, theme::GRID);
    const engine::rect lines = kit::take_top(in_room, LINE_PITCH * LINE_COUNT, theme::GRID);
    const engine::rect help = kit::take_top(in_room, HELP_HEIGHT, theme::GRID);
    pic_ = add_child(engine::make<equipment_pic>(""));
    pic_->set_position(slot.x + PIC_INSET, slot.y + PIC_INSET);
    // The card writes everything in the title font.
    txt_name_ = kit::add_text(this, name, "", theme::BODY_LIGHT.sized(18).colored(in_color).titled());
    txt_help_ = kit::add_text(this, help, lang_text(lang_enum::BILLY_SWORD_HELP), theme::BODY_LIGHT.sized(16).titled());
    txt_desc_ = add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), 18, in_color, lines.width,
                                                      LINE_HEIGHT, LINE_PITCH, text_align_enum::CENTER));
    txt_desc_->set_position(lines.x, lines.y);
}

type_a::type_a() : type_abstract(equipment_enum::TXT_COLOR_GRADE_A) { set_info(); }

void type_a::set_info() {
    using namespace lang_enum;
    fill(*txt_name_, *txt_desc_, *pic_, equipment_enum::INDEX_BILLY_SHORT_SWORD_GRADE_A, BILLY_SWORD_A,
         {BILLY_SWORD_A_DESC1, BILLY_SWORD_A_DESC2, -1, BILLY_SWORD_A_DESC3, BILLY_SWORD_A_DESC4});
}

type_b::type_b() : type_abstract(equipment_enum::TXT_COLOR_GRADE_B) { set_info(); }

void type_b::set_info() {
    using namespace lang_enum;
    fill(*txt_name_, *txt_desc_, *pic_, equipment_enum::INDEX_BILLY_SHORT_SWORD_GRADE_B, BILLY_SWORD_B,
         {BILLY_SWORD_B_DESC1, BILLY_SWORD_B_DESC2, -1, BILLY_SWORD_B_DESC3, BILLY_SWORD_B_DESC4});
}

} // namespace reinforcement_short_sword::type

} // namespace packbound::ui::popups
