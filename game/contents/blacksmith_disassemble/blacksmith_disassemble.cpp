#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"

#include <utility>

#include "game/contents/blacksmith/equipment_picker.h"
#include "game/contents/blacksmith_disassemble/equipment.h"
#include "game/contents/blacksmith_disassemble/panels.h"
#include "game/logic/blacksmith/blacksmith_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_manager.h"

namespace packbound::contents::blacksmith_disassemble {
namespace {

using logic::blacksmith::blacksmith_manager;

/// One panel in two pictures: the picked pieces above, the grid below.
constexpr engine::point GROUP_SIZE{667, 825};
constexpr double GRID_PANEL_Y = 328;
constexpr engine::point CLOSE_PLACE{607, -28};

} // namespace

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

    overview_ = group_->add_child(engine::make<overview::overview>(atlas_.get()));
    equipment_ = group_->add_child(engine::make<equipment::equipment>(atlas_.get()));
    equipment_->set_position(0, GRID_PANEL_Y);
    result_ = group_->add_child(engine::make<result>(atlas_.get()));
    overview_->init_list();
    equipment_->init_list();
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
    equipment_->list_make(atlas_.get());
    refresh_selection();
}

void blacksmith_disassemble::on_select(bool, equipment_info* in_piece) {
    if (!in_piece) return;
    refresh_selection();
    show_result(false);
}

void blacksmith_disassemble::on_select_all(bool in_is_select_all) {
    if (!equipment_->set_all(in_is_select_all)) return;
    refresh_selection();
    show_result(false);
}

void blacksmith_disassemble::refresh_selection() {
    const std::vector<equipment_info*> picked = equipment_->selection();
    overview_->list_make(atlas_.get(), &picked);
    overview_->refresh(&picked);
    equipment_->refresh(&picked);
}

void blacksmith_disassemble::show_result(bool in_is_shown) {
    result_->set_visible(in_is_shown);
    // The page's own button, always off, then stands in the place of the overview's.
    overview_->set_button_visible(!in_is_shown);
}

void blacksmith_disassemble::on_disassemble() {
    std::vector<int> indexes;
    for (const equipment_info* const piece : equipment_->selection()) indexes.push_back(piece->inventory_index());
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
