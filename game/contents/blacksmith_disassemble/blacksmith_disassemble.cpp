#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"

#include <utility>

#include "game/contents/blacksmith/equipment_offer.h"
#include "game/contents/blacksmith/equipment_picker.h"
#include "game/contents/blacksmith/forge_grid.h"
#include "game/contents/blacksmith_disassemble/panels.h"
#include "game/logic/blacksmith/blacksmith_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_manager.h"

namespace packbound::contents::blacksmith_disassemble {
namespace {

namespace equipment_enum = logic::equipment::equipment_enum;
using logic::blacksmith::blacksmith_manager;

/// One panel in two pictures: the picked pieces above, the grid below.
constexpr engine::point GROUP_SIZE{667, 825};
constexpr double GRID_PANEL_Y = 328;
constexpr engine::point CLOSE_PLACE{607, -28};
// Within the grid's panel.
constexpr double DESC_X = 40;
constexpr double DESC_Y = 16;
constexpr double DESC_PITCH = 30;
constexpr double DESC_WIDTH = 587;
constexpr double DESC_HEIGHT = 28;
constexpr double DESC_SIZE = 22;
/// The game's colour for instructions.
constexpr theme::color DESC_COLOR = 0x0F9785;
constexpr engine::rect GRID_VIEWPORT{37, 118, 593, 345};

} // namespace

select_info select_info::of(const std::vector<equipment_info*>& in_selection) {
    select_info counts;
    for (const equipment_info* const piece : in_selection) {
        if (!piece->data()) continue;
        switch (piece->equipment_index()) {
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_C: ++counts.hammer_grade_c_count; continue;
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_B: ++counts.hammer_grade_b_count; continue;
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_A: ++counts.hammer_grade_a_count; continue;
        }
        switch (equipment_enum::get_total_grade(piece->grade())) {
        case equipment_enum::GRADE_D: ++counts.grade_d_count; break;
        case equipment_enum::GRADE_C: ++counts.grade_c_count; break;
        case equipment_enum::GRADE_B: ++counts.grade_b_count; break;
        case equipment_enum::GRADE_A: ++counts.grade_a_count; break;
        }
    }
    return counts;
}

bool select_info::has_grade_above_b(const std::vector<equipment_info*>& in_selection) {
    return std::any_of(in_selection.begin(), in_selection.end(), [](const equipment_info* in_piece) {
        if (!in_piece->data()) return false;
        const int grade = equipment_enum::get_total_grade(in_piece->grade());
        return grade == equipment_enum::GRADE_B || grade == equipment_enum::GRADE_A;
    });
}

blacksmith_disassemble::blacksmith_disassemble() : popup_base(true, true, 0.01) {}
blacksmith_disassemble::~blacksmith_disassemble() = default;

void blacksmith_disassemble::init_contents() {
    init_group();
    // Nearly invisible, it gives the screen its size and keeps touches off what lies beside it.
    img_bg_ = ui_util::init_rect(group_, {0, 0, GROUP_SIZE.x, GROUP_SIZE.y}, theme::BLACK, 0.01, true);
    ui_util::init_img(group_, atlas_, "bg_top");
    ui_util::init_img(group_, atlas_, "bg_btm", 0, GRID_PANEL_Y);
    blacksmith::add_corner_icon(group_, atlas_.get());
    add_close_button("btn/btn_close3", CLOSE_PLACE);

    overview_ = group_->add_child(engine::make<overview>(atlas_.get()));
    overview_->on_disassemble = {
        this, [] { game_manager::getInstance().dispatch_event(EVENT_BLACKSMITH_DISASSEMBLE_DISASSEMBLE); }};
    engine::sprite* const grid_panel = ui_util::init_sprite(group_, 0, GRID_PANEL_Y);
    for (int line = 0; line < 3; ++line) {
        txt_desc_vec_.emplace_back(kit::add_text(grid_panel,
                                                 {DESC_X, DESC_Y + line * DESC_PITCH, DESC_WIDTH, DESC_HEIGHT}, "",
                                                 theme::BODY.sized(DESC_SIZE).colored(DESC_COLOR), text_align::left));
    }
    grid_ = grid_panel->add_child(engine::make<blacksmith::forge_grid>(
        atlas_.get(), GRID_VIEWPORT, blacksmith::forge_grid::action_look{.frame = "btn_all", .symbol = "all"}, true,
        false));
    grid_->on_select = {this, [](equipment_info* in_piece, bool in_is_select) {
                            game_manager::getInstance().dispatch_event(EVENT_BLACKSMITH_DISASSEMBLE_SELECT,
                                                                       in_is_select, in_piece);
                        }};
    grid_->on_action = {this, [this] {
                            game_manager::getInstance().dispatch_event(EVENT_BLACKSMITH_DISASSEMBLE_SELECT_ALL,
                                                                       !is_select_all_);
                        }};
    result_ = group_->add_child(engine::make<result>(atlas_.get()));
    complete_init();
}

void blacksmith_disassemble::refresh() {
    // Every show, a second one during the fade out too, starts with nothing picked.
    remove_click_event();
    list_make();
    show_result(false);
    if (std::exchange(did_add_event_, true)) return;
    game_manager& events = game_manager::getInstance();
    events.add_event_listener(EVENT_BLACKSMITH_DISASSEMBLE_SELECT, this, &blacksmith_disassemble::on_select);
    events.add_event_listener(EVENT_BLACKSMITH_DISASSEMBLE_SELECT_ALL, this, &blacksmith_disassemble::on_select_all);
    events.add_event_listener(EVENT_BLACKSMITH_DISASSEMBLE_DISASSEMBLE, this, &blacksmith_disassemble::on_disassemble);
    blacksmith_manager::getInstance().add_event_listener(blacksmith_manager::EVENT_DISASSEMBLE_RESULT, this,
                                                         &blacksmith_disassemble::on_disassemble_result);
}

void blacksmith_disassemble::onHide() {
    did_add_event_ = false;
    game_manager::getInstance().remove_event_listeners(this);
    blacksmith_manager::getInstance().remove_event_listeners(this);
    popup_base::onHide();
}

void blacksmith_disassemble::list_make() {
    std::vector<equipment_info*> offer = blacksmith::equipment_offer::disassemble();
    grid_->make(offer);
    is_select_all_ = false;
    refresh_selection();
}

std::vector<logic::equipment::info::equipment_info*> blacksmith_disassemble::selection() const {
    std::vector<equipment_info*> pieces;
    for (const engine::ref<equipment_info>& piece : grid_->selected()) pieces.push_back(piece.get());
    return pieces;
}

void blacksmith_disassemble::on_select(bool, equipment_info* in_piece) {
    if (!in_piece) return;
    if (grid_->selected().empty()) is_select_all_ = false;
    refresh_selection();
    show_result(false);
}

void blacksmith_disassemble::on_select_all(bool in_is_select_all) {
    if (!grid_->set_all(in_is_select_all)) return;
    is_select_all_ = in_is_select_all;
    if (grid_->selected().empty()) is_select_all_ = false;
    refresh_selection();
    show_result(false);
}

void blacksmith_disassemble::refresh_selection() {
    const std::vector<equipment_info*> picked = selection();
    overview_->refresh(picked);
    using namespace lang_enum;
    if (picked.empty()) {
        txt_desc_vec_[0]->set_text(lang_text(TXT_DISASSEMBLE_DESC1_1));
        txt_desc_vec_[1]->set_text(lang_text(TXT_DISASSEMBLE_DESC1_2));
        txt_desc_vec_[2]->set_text(lang_text(TXT_DISASSEMBLE_DESC1_3));
        return;
    }
    const select_info counts = select_info::of(picked);
    txt_desc_vec_[0]->set_text(lang_text(TXT_DISASSEMBLE_DESC3, counts.grade_a_count, counts.grade_b_count,
                                         counts.grade_c_count, counts.grade_d_count));
    txt_desc_vec_[1]->set_text(lang_text(TXT_DISASSEMBLE_DESC4, counts.hammer_grade_c_count,
                                         counts.hammer_grade_b_count, counts.hammer_grade_a_count));
    txt_desc_vec_[2]->set_text(lang_text(TXT_DISASSEMBLE_DESC2));
}

void blacksmith_disassemble::show_result(bool in_is_shown) {
    result_->set_visible(in_is_shown);
    // The page's own button, always off, then stands in the place of the overview's.
    overview_->set_button_visible(!in_is_shown);
}

void blacksmith_disassemble::on_disassemble() {
    std::vector<int> indexes;
    for (const equipment_info* const piece : selection()) indexes.push_back(piece->inventory_index());
    if (indexes.empty()) return;
    blacksmith_manager::getInstance().disassemble(indexes);
}

void blacksmith_disassemble::on_disassemble_result(
    const logic::blacksmith::disassemble::disassemble_result_data& in_result) {
    if (!visible() || is_hiding()) return;
    list_make();
    if (result_->set_info(in_result)) show_result(true);
}

} // namespace packbound::contents::blacksmith_disassemble
