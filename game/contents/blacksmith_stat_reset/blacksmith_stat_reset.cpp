#include "game/contents/blacksmith_stat_reset/blacksmith_stat_reset.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/contents/blacksmith_stat_reset/equipment/equipment.h"
#include "game/contents/blacksmith_stat_reset/panels.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::contents::blacksmith_stat_reset {
namespace {

/// The frame that the screen is centred by; its lower picture reaches below it, under the picker's last row.
constexpr engine::point GROUP_SIZE{667, 699};
constexpr double BOTTOM_Y = 328;
constexpr engine::point CLOSE_PLACE{607, -28};
/// The doll stands on the frame's top edge.
constexpr engine::point DOLL_PLACE{520, 12};
/// The overview and the result page take turns at this place in the top area.
constexpr engine::point OVERVIEW_PLACE{40, 48};
/// From the last line revealed to the picker's return.
constexpr double RETURN_MS = 500;

} // namespace

blacksmith_stat_reset::blacksmith_stat_reset() : panel_popup(true, true) {}
blacksmith_stat_reset::~blacksmith_stat_reset() = default;

void blacksmith_stat_reset::init_contents() {
    init_group();
    // Nearly invisible, it gives the screen its size and keeps touches off what lies beside it.
    img_bg_ = kit::init_rect(group_, {0, 0, GROUP_SIZE.x, GROUP_SIZE.y}, theme::BLACK, 0.01, true);
    deco_doll_ = deco_util::init_deco(group_, "kinemo/blacksmith/bs_doll", "bs_doll", DOLL_PLACE.x, DOLL_PLACE.y, true);
    img_bg_top_ = ui_util::init_img(group_, atlas_, "bg_top");
    img_bg_btm_ = ui_util::init_img(group_, atlas_, "bg_btm", 0, BOTTOM_Y);
    img_icon_ = blacksmith::add_corner_icon(group_, atlas_.get());
    overview_ = group_->add_child(engine::make<overview::overview>());
    overview_->set_position(OVERVIEW_PLACE.x, OVERVIEW_PLACE.y);
    control_ = group_->add_child(engine::make<control::control>(atlas_));
    control_->set_position(0, BOTTOM_Y);
    equipment_ = group_->add_child(engine::make<equipment::equipment>(atlas_));
    equipment_->set_position(0, BOTTOM_Y);
    result_ = group_->add_child(engine::make<result::result>());
    result_->set_position(OVERVIEW_PLACE.x, OVERVIEW_PLACE.y);
    btn_close_ = add_close_button(embed_image_common_name::btn_close3, CLOSE_PLACE);
    continue_.emplace();
    complete_init();
    // The picker's list is made once the screen stands centred, before its first show.
    equipment_->init_list();
}

bool blacksmith_stat_reset::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    // Every show starts from picking, a pending reveal or return called off.
    if (continue_) continue_->clear_timeout();
    result::stop_reveal(*result_);
    group_->set_touchable(true);
    // The picker with nothing chosen, the result page away, the overview empty and the controls away.
    show_picker(nullptr);
    result_->hide();
    overview_->show();
    overview_->reset();
    control_->hide();
    // Then the panels are heard, from the first show to the end of the hide: a method joins its panel only once.
    equipment_->add_event_listener(equipment::equipment::EVENT_SELECT, this, &blacksmith_stat_reset::on_select);
    equipment_->add_event_listener(equipment::equipment::EVENT_SELECT_OK, this, &blacksmith_stat_reset::on_select_ok);
    control_->add_event_listener(control::control::EVENT_SHOW_RESULT, this, &blacksmith_stat_reset::on_show_result);
    result_->add_event_listener(result::result::EVENT_CONTINUE, this, &blacksmith_stat_reset::on_continue);
    remove_click_event();
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    return true;
}

bool blacksmith_stat_reset::hide(bool in_use_tween) {
    popup_base::hide(in_use_tween);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

void blacksmith_stat_reset::onHide() {
    // A screen closed while it loads has no panels yet.
    if (equipment_) {
        equipment_->remove_event_listeners(this);
        control_->remove_event_listeners(this);
        result_->remove_event_listeners(this);
    }
    popup_base::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void blacksmith_stat_reset::on_dispose() {
    // The pictures (the touch catcher first), the close button, the doll, the pending return and the four panels,
    // then the base.
    img_bg_ = kit::clear(img_bg_);
    img_bg_top_ = kit::clear(img_bg_top_);
    img_bg_btm_ = kit::clear(img_bg_btm_);
    img_icon_ = kit::clear(img_icon_);
    btn_close_ = kit::clear(btn_close_);
    deco_doll_ = kit::clear(deco_doll_);
    if (continue_) continue_->clear();
    continue_.reset();
    equipment_ = kit::clear(equipment_);
    overview_ = kit::clear(overview_);
    control_ = kit::clear(control_);
    result_ = kit::clear(result_);
    popup_base::on_dispose();
}

void blacksmith_stat_reset::show_picker(equipment_info* in_current) {
    equipment_->show();
    equipment_->refresh(in_current);
}

void blacksmith_stat_reset::on_select(equipment_info* in_piece) { overview_->set_info(in_piece); }

void blacksmith_stat_reset::on_select_ok(equipment_info* in_piece) {
    if (!in_piece) return;
    equipment_->hide();
    overview_->set_info(in_piece);
    control_->set_info(in_piece);
    control_->show();
}

void blacksmith_stat_reset::on_show_result() {
    // A reset confirmed while the screen fades out is revealed there too; the page goes with the screen.
    group_->set_touchable(false);
    overview_->hide();
    result_->set_info(control_->select_equipment_info());
    result_->show();
    result_->play_ani();
}

void blacksmith_stat_reset::on_continue() {
    if (equipment_info* const piece = control_->select_equipment_info())
        obj::reward_manager::getInstance().show_detail_popup_equipment(piece->equipment_index(), piece, false, false,
                                                                       true, logic::equipment::equipment_kind::NONE,
                                                                       logic::equipment::equipment_kind::NONE);
    if (continue_) continue_->set_timeout({this, &blacksmith_stat_reset::on_return}, RETURN_MS);
}

void blacksmith_stat_reset::on_return() {
    group_->set_touchable(true);
    control_->hide();
    result_->hide();
    overview_->show();
    show_picker(control_->select_equipment_info());
}

} // namespace packbound::contents::blacksmith_stat_reset
