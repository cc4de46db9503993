/*
 * Runs the reinforcement screen by wiring its panels together; the panels do not call each other,
 * and their events pass through the listeners set in show(). The slot control asks for the picker,
 * the picker hands back a piece, and the screen passes it to the slots, the overview and the panel
 * of items and costs. When the manager reports an attempt, the scene plays first, and its closing
 * event brings up the result page. Continuing from there empties the panels for the next choice.
 * The listeners are added once per showing and dropped on hiding or disposal.
 */
#include "game/contents/blacksmith_reinforcement/blacksmith_reinforcement.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/contents/blacksmith/equipment_offer.h"
#include "game/contents/blacksmith_reinforcement/ani/reinforcement_ani.h"
#include "game/contents/blacksmith_reinforcement/equipment/equipment.h"
#include "game/contents/blacksmith_reinforcement/panels.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/equipment/info/equipment_info.h"

namespace packbound::contents::blacksmith_reinforcement {
namespace {

using logic::blacksmith::reinforcement::reinforcement_info_manager;
using logic::blacksmith::reinforcement::reinforcement_manager;

/// The frame that the screen is centred by: three bands, each its own picture; the lowest reaches below the frame
/// under the two warnings.
constexpr engine::point GROUP_SIZE{667, 699};
constexpr double MID_Y = 325;
constexpr engine::point WARNING_PLACE{40, 698};
constexpr double WARNING_WIDTH = 587;
constexpr double WARNING_LINE_HEIGHT = 21;
constexpr double WARNING_SIZE = 16;
// The negative y lifts the button 28 above the top edge of the frame.
constexpr engine::point CLOSE_PLACE{607, -28};
/// The forge's words for a new title, the same in every language.
constexpr const char* TITLE_GET = "{0}\n칭호를 획득했습니다!";

} // namespace

/// The subscriptions of a shown screen go, in the order they came; false when there were none.
bool drop_events(blacksmith_reinforcement& in_screen) {
    // Both onHide and on_dispose come here; the flag is cleared as it is read, so the second call
    // finds nothing left to do.
    if (!std::exchange(in_screen.did_add_event_, false)) return false;
    const auto drop = [&in_screen](engine::event_dispatcher* in_panel) {
        if (in_panel) in_panel->remove_event_listeners(&in_screen);
    };
    drop(in_screen.control_);
    drop(in_screen.equipment_);
    drop(in_screen.etc_);
    // The manager is a shared instance and not a child of this screen, so its listener has to be
    // taken off by name; otherwise a later result would still call into this screen.
    reinforcement_manager::getInstance().remove_event_listener(reinforcement_manager::EVENT_REINFORCEMENT_RESULT,
                                                               &in_screen);
    drop(in_screen.ani_);
    drop(in_screen.result_);
    // Undoes the add_event call made at the end of the subscriptions in show().
    if (in_screen.etc_) in_screen.etc_->remove_event();
    return true;
}

/// Back to a first choice after a result: every panel in view again and emptied.
void go_on(blacksmith_reinforcement& in_screen) {
    in_screen.result_->hide();
    in_screen.overview_->show();
    in_screen.overview_->reset();
    in_screen.control_->show();
    in_screen.control_->reset();
    in_screen.etc_->show();
    in_screen.etc_->reset();
}

blacksmith_reinforcement::blacksmith_reinforcement() : panel_popup(true, true, 0.01) {}
// Defined here, where the panel classes that the header only declares are complete types.
blacksmith_reinforcement::~blacksmith_reinforcement() = default;

void blacksmith_reinforcement::init_contents() {
    using parts::BTM_Y;
    using parts::CONTROL_Y;
    init_group();
    // Nearly invisible, it gives the screen its size and keeps touches off what lies beside it.
    img_bg_ = kit::init_rect(group_, {0, 0, GROUP_SIZE.x, GROUP_SIZE.y}, theme::BLACK, 0.01, true);
    img_frame_vec_.emplace_back(ui_util::init_img(group_, atlas_, "bg_top"));
    img_frame_vec_.emplace_back(ui_util::init_img(group_, atlas_, "bg_mid", 0, MID_Y));
    img_frame_vec_.emplace_back(ui_util::init_img(group_, atlas_, "bg_btm", 0, BTM_Y));
    img_frame_vec_.emplace_back(blacksmith::add_corner_icon(group_, atlas_.get()));
    // The number of lines already made gives each line its height: the first stands at 698 + 0 *
    // 21 = 698, the second at 698 + 1 * 21 = 719.
    for (const int warning : {lang_enum::REINFORCE_WARNING1, lang_enum::REINFORCE_WARNING2})
        txt_warning_vec_.emplace_back(
            kit::add_text(group_,
                          {WARNING_PLACE.x, WARNING_PLACE.y + std::ssize(txt_warning_vec_) * WARNING_LINE_HEIGHT,
                           WARNING_WIDTH, WARNING_LINE_HEIGHT},
                          lang_text(warning), theme::BODY_LIGHT.sized(WARNING_SIZE), text_align_enum::LEFT));
    // The order of adding is the order of stacking. The picker shares its place with the slot
    // control, so it has to be added after it to cover it, and the result page and the scene have
    // to follow the panels they lie over.
    overview_ = group_->add_child(engine::make<overview::overview>());
    etc_ = group_->add_child(engine::make<etc>(atlas_.get()));
    etc_->set_position(0, BTM_Y);
    control_ = group_->add_child(engine::make<control::control>(atlas_.get()));
    control_->set_position(0, CONTROL_Y);
    equipment_ = group_->add_child(engine::make<equipment::equipment>(atlas_.get()));
    equipment_->set_position(0, CONTROL_Y);
    // The reinforced piece waits on the result page where the scene brought the two together.
    result_ = group_->add_child(engine::make<result::result>(atlas_.get()));
    // The close button stays above every panel but the scene.
    btn_close_ = ui_util::init_btn(group_, common_atlas(), embed_image_common_name::btn_close3, "",
                                   {this, &blacksmith_reinforcement::onClose}, CLOSE_PLACE.x, CLOSE_PLACE.y, true);
    ani_ = group_->add_child(engine::make<reinforcement_ani>());
    ani_->hide(false);
    complete_init();
    equipment_->init_list();
}

bool blacksmith_reinforcement::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    // Asked for again while it fades out from a result, it would show its frame without the slots, and the slots
    // would still hold the used-up material: it goes on as the result's button does.
    if (result_->visible()) go_on(*this);
    // This hides the result page, so the test for a visible result has to come before it.
    set_info();
    // A screen shown again before it was hidden keeps its listeners; adding them twice would
    // answer each event twice.
    if (!std::exchange(did_add_event_, true)) {
        control_->add_event_listener(control::control::EVENT_SHOW_EQUIPMENT, this,
                                     [this](int in_select_type, equipment_info* in_main, equipment_info* in_sub) {
                                         // Filled, then shown over the slot control and the items panel, which
                                         // stay as they are beneath it.
                                         equipment_->refresh(get_select_enable_grade_vec(in_select_type, in_main),
                                                             get_select_enable_max_lv(in_select_type, in_main),
                                                             in_select_type, in_main, in_sub);
                                         equipment_->show();
                                     });
        // Picking in the list is only a preview: the overview changes, while the slots keep their
        // pieces until the choice is confirmed.
        equipment_->add_event_listener(equipment::equipment::EVENT_SELECT, this, [this](equipment_info* in_piece) {
            overview_->set_info(in_piece, control_->select_type());
        });
        equipment_->add_event_listener(equipment::equipment::EVENT_SELECT_OK, this, [this](equipment_info* in_piece) {
            equipment_->hide();
            // Nothing chosen: the overview shows the main piece again.
            if (!in_piece) {
                overview_->set_info(control_->equipment_info_slot_main(), SELECT_TYPE_MAIN);
                return;
            }
            // The slot is filled before the pieces are read back, so the chance and the overview
            // below already count the new piece. After a material is chosen, the overview returns
            // to the main piece.
            control_->set_equipment(in_piece);
            equipment_info* const main = control_->equipment_info_slot_main();
            etc_->set_prob(main, control_->equipment_info_slot_sub(), control_->is_use_item_add());
            overview_->set_info(main, SELECT_TYPE_MAIN);
            // The cost is worked out from the main piece alone, so choosing a material leaves it
            // as it is.
            if (control_->select_type() == SELECT_TYPE_MAIN) etc_->set_gold(main);
        });
        // The slot control keeps the flag, since a later choice of piece reads it back from there
        // to set the chance again.
        etc_->add_event_listener(etc::EVENT_ITEM_ADD_REFRESH, this, [this](bool in_is_use) {
            control_->is_use_item_add(in_is_use);
            etc_->refresh_add(in_is_use);
            etc_->set_prob(control_->equipment_info_slot_main(), control_->equipment_info_slot_sub(), in_is_use);
        });
        // This item has no part in the chance, so set_prob is not called again.
        etc_->add_event_listener(etc::EVENT_ITEM_SAFE_REFRESH, this, [this](bool in_is_use) {
            control_->is_use_item_safe(in_is_use);
            etc_->refresh_safe(in_is_use);
        });
        reinforcement_manager::getInstance().add_event_listener(
            reinforcement_manager::EVENT_REINFORCEMENT_RESULT, this, [this](bool in_is_succ) {
                // Both slots still hold their pieces here, as they are emptied only on continuing.
                // set_info has to come before show(), because it decides whether the run is
                // skipped.
                ani_->set_info(control_->equipment_index_slot_main(), control_->equipment_index_slot_sub(), in_is_succ);
                ani_->show();
                popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
            });
        ani_->add_event_listener(reinforcement_ani::EVENT_SHOW_RESULT, this, [this](bool in_is_succ) {
            // Reached at the end of the flash or straight from a skipped run. The result page
            // reads the main slot, which therefore must not be reset before this point.
            result_->set_info(control_->equipment_info_slot_main(), in_is_succ);
            result_->show();
            overview_->hide();
            control_->hide();
            etc_->hide();
            check_achieve_point_type();
            popup_manager::getInstance().show(popup_enums::POPUP_STAT);
        });
        result_->add_event_listener(result::result::EVENT_CONTINUE, this, [this] { go_on(*this); });
        etc_->add_event();
    }
    remove_click_event();
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    return true;
}

void blacksmith_reinforcement::set_info() {
    equipment_->hide();
    result_->hide();
    overview_->reset();
    etc_->reset();
}

void blacksmith_reinforcement::onClose() {
    if (did_click_) return;
    play_click();
    // With the picker open, the button closes only the picker, and a second press closes the
    // screen.
    if (equipment_->visible()) {
        // The overview goes back to the main piece before the picker goes.
        overview_->set_info(control_->equipment_info_slot_main(), SELECT_TYPE_MAIN);
        equipment_->hide();
        return;
    }
    // Claimed only on the way out; a press that closed just the picker leaves the click free for
    // the next one.
    claim_click(*this);
    hide();
}

bool blacksmith_reinforcement::hide(bool in_use_tween) {
    // The stat popup is hidden whatever the base answers, and the base's answer is what the caller
    // gets.
    const bool is_hidden = popup_base::hide(in_use_tween);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return is_hidden;
}

void blacksmith_reinforcement::onHide() {
    // From here on, a result that comes in late no longer reaches the hidden screen.
    drop_events(*this);
    popup_base::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void blacksmith_reinforcement::on_dispose() {
    // Covers a screen disposed of while still shown. It has to run before the panels are let go,
    // since it reaches them through the references cleared below.
    drop_events(*this);
    for (engine::image* const frame : img_frame_vec_)
        if (frame) frame->dispose();
    img_frame_vec_.clear();
    for (engine::text_field* const text : txt_warning_vec_) text->dispose();
    txt_warning_vec_.clear();
    btn_close_ = ui_util::clear_btn(btn_close_.get());
    // A panel may be null when the screen goes before its contents were made. Clearing the
    // reference keeps later code from reaching a disposed panel.
    const auto let_go = [](auto& in_panel) {
        if (in_panel) in_panel->dispose();
        in_panel = nullptr;
    };
    let_go(overview_);
    let_go(etc_);
    let_go(control_);
    let_go(equipment_);
    let_go(result_);
    let_go(ani_);
    popup_base::on_dispose();
}

int blacksmith_reinforcement::get_select_enable_max_lv(int in_select_type, const equipment_info* in_main) {
    // With a main piece of level 7, the material slot gives 7; the main slot, or a material slot
    // without a main piece, gives -1.
    return in_select_type == SELECT_TYPE_SUB && in_main ? in_main->lv() : -1;
}

std::vector<int> blacksmith_reinforcement::get_select_enable_grade_vec(int in_select_type,
                                                                       const equipment_info* in_main) {
    // An empty list means no limit, so choosing a main piece, or choosing a material before there
    // is a main piece with data, offers every grade.
    if (in_select_type != SELECT_TYPE_SUB || !in_main || !in_main->data()) return {};
    return blacksmith::equipment_offer::material_grades(in_main->data()->grade());
}

// Turns the points before and after the attempt into title types and compares those, not the
// points themselves: a gain that stays within one type shows nothing, while a change of type names
// the new title in a popup. The scene's outcome listener calls it once the result page is up.
void blacksmith_reinforcement::check_achieve_point_type() {
    const reinforcement_info_manager& points = reinforcement_info_manager::getInstance();
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    const int before = rules.get_point_type(points.prev_point());
    const int after = rules.get_point_type(points.point());
    if (before == after) return;
    popup_manager::getInstance().show_common_popup(fill_text(TITLE_GET, rules.str_point_type(after)),
                                                   common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
}

} // namespace packbound::contents::blacksmith_reinforcement
