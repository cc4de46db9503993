#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"

#include "game/contents/blacksmith/equipment_offer.h"
#include "game/contents/blacksmith/equipment_picker.h"
#include "game/contents/blacksmith_disassemble/panels.h"
#include "game/contents/character_manage/inventory/inven/item_grid.h"
#include "game/logic/blacksmith/blacksmith_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"

namespace packbound::contents::blacksmith_disassemble {
namespace {

namespace equipment_enum = logic::equipment::equipment_enum;
using logic::blacksmith::blacksmith_manager;

constexpr double PANEL_WIDTH = 704;
constexpr double PANEL_HEIGHT = 896;
/// A taller screen shows more of the grid.
constexpr double PANEL_MAX_HEIGHT = 1100;
constexpr double OVERVIEW_HEIGHT = 264;
constexpr double DESC_LINE_HEIGHT = 30;
constexpr int MANY = 1000;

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
    engine::rect room = init_panel(
        PANEL_WIDTH,
        std::clamp(enums::HEIGHT() - blacksmith::ROOM_ABOVE - blacksmith::ROOM_BELOW, PANEL_HEIGHT, PANEL_MAX_HEIGHT),
        {});
    blacksmith::add_corner_icon(group_, atlas_.get());
    const engine::rect top = kit::take_top(room, OVERVIEW_HEIGHT, theme::GRID);
    overview_ = group_->add_child(engine::make<overview>(atlas_.get(), top));
    overview_->on_disassemble = {this, &blacksmith_disassemble::on_disassemble};
    result_ = group_->add_child(engine::make<result>(atlas_.get(), top));

    kit::add_surface(group_, kit::surface::inset, room);
    engine::rect lower = room.grown(-theme::GAP);
    for (int line = 0; line < 3; ++line) {
        txt_desc_vec_.emplace_back(kit::add_text(group_, kit::take_top(lower, DESC_LINE_HEIGHT, 0), "",
                                                 theme::BODY_LIGHT.sized(20).colored(theme::LIGHT_GOOD),
                                                 text_align::left));
    }
    kit::take_top(lower, theme::GRID, 0);
    const character_manage::grid_options options{.columns = blacksmith::GRID_COLUMNS,
                                                 .least_cells = blacksmith::GRID_LEAST_CELLS,
                                                 .action_frame = "btn_all",
                                                 .action_symbol = "all",
                                                 .cell_size = blacksmith::GRID_CELL_SIZE,
                                                 .cell_gap = blacksmith::GRID_CELL_GAP,
                                                 .first_row_y = blacksmith::GRID_FIRST_ROW_Y,
                                                 .has_action = true,
                                                 .max_selected = MANY,
                                                 .has_empty_caption = false};
    grid_ = group_->add_child(engine::make<character_manage::item_grid>(atlas_, lower, options));
    grid_->on_select = {this, &blacksmith_disassemble::on_select};
    grid_->on_touch_selected = {this, &blacksmith_disassemble::on_select};
    grid_->on_action = {this, &blacksmith_disassemble::on_select_all};
    blacksmith_manager::getInstance().add_event_listener(blacksmith_manager::EVENT_DISASSEMBLE_RESULT, this,
                                                         &blacksmith_disassemble::on_disassemble_result);
    complete_init();
}

void blacksmith_disassemble::refresh_pos(double in_offset_x, double in_offset_y) {
    popup_base::refresh_pos(in_offset_x, in_offset_y + blacksmith::ROOM_BELOW - blacksmith::ROOM_ABOVE);
}

void blacksmith_disassemble::refresh() {
    // Every show, a second one during the fade out too, starts with nothing picked.
    remove_click_event();
    list_make();
    result_->hide();
}

void blacksmith_disassemble::list_make() {
    std::vector<equipment_info*> offer = blacksmith::equipment_offer::disassemble();
    grid_->make({.items = {offer.begin(), offer.end()}}, false);
    is_select_all_ = false;
    refresh_selection();
}

std::vector<logic::equipment::info::equipment_info*> blacksmith_disassemble::selection() const {
    std::vector<equipment_info*> pieces;
    for (const engine::ref<logic::stat_obj::stat_obj_info>& item : grid_->selected())
        pieces.push_back(static_cast<equipment_info*>(item.get()));
    return pieces;
}

void blacksmith_disassemble::on_select(logic::stat_obj::stat_obj_info*) {
    if (grid_->selected().empty()) is_select_all_ = false;
    refresh_selection();
    result_->hide();
}

void blacksmith_disassemble::on_select_all() {
    is_select_all_ = !is_select_all_;
    grid_->select_all(is_select_all_);
    if (grid_->selected().empty()) is_select_all_ = false;
    refresh_selection();
    result_->hide();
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
    if (result_->set_info(in_result)) result_->show();
}

} // namespace packbound::contents::blacksmith_disassemble
