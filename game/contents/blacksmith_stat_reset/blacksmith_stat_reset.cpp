#include "game/contents/blacksmith_stat_reset/blacksmith_stat_reset.h"

#include "game/contents/blacksmith/equipment_offer.h"
#include "game/contents/blacksmith/equipment_picker.h"
#include "game/contents/blacksmith_stat_reset/panels.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::contents::blacksmith_stat_reset {
namespace {

constexpr double PANEL_WIDTH = 704;
constexpr double PANEL_HEIGHT = 896;
/// A taller screen shows more of the grid.
constexpr double PANEL_MAX_HEIGHT = 1100;
constexpr double TOP_HEIGHT = 290;
constexpr int HELP_LINES = 3;
constexpr double HELP_PITCH = 34;

} // namespace

blacksmith_stat_reset::blacksmith_stat_reset() : popup_base(true, true, 0.01) {}
blacksmith_stat_reset::~blacksmith_stat_reset() = default;

void blacksmith_stat_reset::init_contents() {
    engine::rect room = init_panel(
        PANEL_WIDTH,
        std::clamp(enums::HEIGHT() - blacksmith::ROOM_ABOVE - blacksmith::ROOM_BELOW, PANEL_HEIGHT, PANEL_MAX_HEIGHT),
        {});
    blacksmith::add_corner_icon(group_, atlas_.get());
    const engine::rect top = kit::take_top(room, TOP_HEIGHT, theme::GRID);
    kit::add_surface(group_, kit::surface::inset, top);
    deco_util::init_deco(group_, "kinemo/blacksmith/bs_doll", top.right() - 60, top.bottom() - 16);
    overview_ = group_->add_child(engine::make<overview>(top.grown(-theme::GAP)));
    result_ = group_->add_child(engine::make<result>(top));
    result_->on_continue = {this, &blacksmith_stat_reset::on_continue};
    control_ = group_->add_child(engine::make<control>(atlas_, room));
    control_->on_show_result = {this, &blacksmith_stat_reset::on_show_result};
    equipment_ =
        group_->add_child(engine::make<blacksmith::equipment_picker>(atlas_, room, false, HELP_LINES * HELP_PITCH));
    equipment_->on_select = {this, &blacksmith_stat_reset::on_select};
    equipment_->on_select_ok = {this, &blacksmith_stat_reset::on_select_ok};
    group_->add_child(btn_close_.get());
    complete_init();
}

void blacksmith_stat_reset::refresh_pos(double in_offset_x, double in_offset_y) {
    popup_base::refresh_pos(in_offset_x, in_offset_y + blacksmith::ROOM_BELOW - blacksmith::ROOM_ABOVE);
}

void blacksmith_stat_reset::refresh() {
    // Every show starts from picking, a pending reveal or return called off.
    remove_click_event();
    continue_.clear_timeout();
    result_->stop();
    group_->set_touchable(true);
    control_->set_info(nullptr);
    control_->set_visible(false);
    result_->set_visible(false);
    overview_->set_visible(true);
    overview_->reset();
    show_picker(nullptr);
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
}

bool blacksmith_stat_reset::hide(bool in_use_tween) {
    popup_base::hide(in_use_tween);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

void blacksmith_stat_reset::on_dispose() {
    continue_.clear();
    popup_base::on_dispose();
}

void blacksmith_stat_reset::show_picker(equipment_info* in_current) {
    equipment_->show();
    equipment_->refresh({lang_text(lang_enum::STAT_RESET_HELP4), lang_text(lang_enum::STAT_RESET_HELP5),
                         lang_text(lang_enum::STAT_RESET_HELP6)},
                        HELP_PITCH, blacksmith::equipment_offer::stat_reset(in_current), in_current);
}

void blacksmith_stat_reset::on_select(equipment_info* in_piece) { overview_->set_info(in_piece); }

void blacksmith_stat_reset::on_select_ok(equipment_info* in_piece) {
    if (!in_piece) return;
    equipment_->hide();
    overview_->set_info(in_piece);
    control_->set_info(in_piece);
    control_->set_visible(true);
}

void blacksmith_stat_reset::on_show_result() {
    if (!visible() || is_hiding()) return;
    group_->set_touchable(false);
    overview_->set_visible(false);
    result_->set_info(control_->select_equipment_info());
    result_->set_visible(true);
    result_->play_ani();
}

void blacksmith_stat_reset::on_continue() {
    if (equipment_info* const piece = control_->select_equipment_info())
        obj::reward_manager::getInstance().show_detail_popup_equipment(piece->equipment_index(), piece, false, false,
                                                                       true);
    continue_.set_timeout({this, &blacksmith_stat_reset::on_return}, RETURN_MS);
}

void blacksmith_stat_reset::on_return() {
    group_->set_touchable(true);
    control_->set_visible(false);
    result_->set_visible(false);
    overview_->set_visible(true);
    show_picker(control_->select_equipment_info());
}

} // namespace packbound::contents::blacksmith_stat_reset
