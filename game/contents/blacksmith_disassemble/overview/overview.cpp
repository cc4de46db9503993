/*
 * Shows the picked pieces beside the button that asks before breaking them down. The selection
 * comes in by two separate calls: refresh sets the button and its warning, list_make fills the
 * list, which init_list must have built first. A confirmed question ends in an event on the game
 * manager; no piece is removed here.
 */
#include "game/contents/blacksmith_disassemble/overview/overview.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>
#include <array>

#include "game/common_lib/font/font_finder.h"
#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"
#include "game/contents/blacksmith_disassemble/equipment/equipment.h"
#include "game/logic/blacksmith/disassemble/disassemble_result_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"

namespace packbound::contents::blacksmith_disassemble {
namespace {

// Places within the screen's panel, whose upper picture frames the list and the button.
constexpr engine::rect LIST_BOX{24, 48, 450, 250};
/// Three row views serve the picks.
constexpr list_layout ROWS{
    .item_width = 440, .item_height = 107, .gap_v = 11, .start_x = 10, .start_y = 10, .max_pool_lines = 3};
// The list box ends at x 24 + 450 = 474, so the button, placed at x 491, stands 17 clear of it and
// reaches to 643.
constexpr engine::point BUTTON_SIZE{152, 136};
/// The action's label, as the reinforcement's.
constexpr theme::color LABEL_COLOR = 0x0F9785;

/// Breaking down a piece of grade B or A, level 51 or not, asks with a warning.
bool needs_warning(const std::vector<equipment_info*>& in_selection) {
    using equipment_enum = logic::equipment::equipment_enum;
    // One such piece is enough, and a piece without data never causes the warning.
    return std::any_of(in_selection.begin(), in_selection.end(), [](const equipment_info* in_piece) {
        if (!in_piece->data()) return false;
        const int grade = equipment_enum::get_total_grade(in_piece->data()->grade());
        return grade == equipment_enum::GRADE_B || grade == equipment_enum::GRADE_A;
    });
}

} // namespace

namespace overview {

// No callback goes to the base; init adds on_click instead.
btn_disassemble::btn_disassemble(const engine::texture_atlas* in_atlas)
    : action_button(in_atlas, {0, 0, BUTTON_SIZE.x, BUTTON_SIZE.y}, lang_text(lang_enum::TXT_DISASSEMBLE), LABEL_COLOR,
                    nullptr) {}

void btn_disassemble::init() {
    darken_when_pressed();
    add_action({this, &btn_disassemble::on_click});
}

bool btn_disassemble::refresh(const std::vector<equipment_info*>* in_selection) {
    if (!in_selection || in_selection->empty()) {
        enabled(false);
        return false;
    }
    enabled(true);
    // Worked out here and only read on a click, so refresh has to follow each change of the
    // selection, or the question would go by the earlier picks.
    has_grade_above_b_ = needs_warning(*in_selection);
    return true;
}

void btn_disassemble::on_click() {
    play_click();
    // The warning goes into the question as an argument, so one popup serves both cases.
    const std::string warning = has_grade_above_b_ ? lang_text(lang_enum::DISASSEMBLE_CONFIRM2) : std::string{};
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::DISASSEMBLE_CONFIRM, warning),
        {this, [] {
             sound_manager::getInstance().play_effect(sound_enum::SOUND_BLACKSMITH_DISASSEMBLE);
             // The event carries no pieces; whoever handles it has to know the selection.
             game_manager::getInstance().dispatch_event(
                 blacksmith_disassemble::EVENT_BLACKSMITH_DISASSEMBLE_DISASSEMBLE);
         }});
}

overview::overview(const engine::texture_atlas* in_atlas) {
    btn_disassemble_ = add_child(engine::make<btn_disassemble>(in_atlas));
    btn_disassemble_->set_position(BUTTON_PLACE.x, BUTTON_PLACE.y);
    // Comes last because it reaches through btn_disassemble_; the button starts disabled.
    refresh(nullptr);
}

bool overview::init_list() {
    if (list_obj_) return false;
    // Its rows take the atlas that each make hands them.
    list_obj_ = engine::make<list::list>(LIST_BOX, ROWS, this);
    return true;
}

bool overview::list_make(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>* in_selection) {
    if (!list_obj_) return false;
    // A null or empty selection is passed on too, so that the earlier picks leave the list.
    return list_obj_->make(in_atlas, in_selection);
}

} // namespace overview
} // namespace packbound::contents::blacksmith_disassemble
