/*
 * Runs the screen after a cleared bridge floor, where the player goes up, takes a rebirth, leaves
 * or lets a timer choose. The refresh step fills the texts from arg_ and hands gold and rewards to
 * the presentation; the popping of the world button later sets off the delayed countdown. The ways
 * out share did_click_, which the countdown, go_next_stage and start_rebirth test before they act.
 * The choice handlers stop the timer before anything else opens, so that the next floor cannot
 * start behind a question.
 */
#include "game/ui/popups/infinite_bridge/infinite_bridge_result.h"

#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/widgets/keeper_info_btn.h"

namespace packbound::ui::popups {

namespace {

using logic::infinite_bridge::infinite_bridge_info_manager;
using logic::infinite_bridge::infinite_bridge_manager;

constexpr double WAIT_BEFORE_COUNT_MS = 2000;
constexpr engine::point TIMER_PLACE{430, 207};
constexpr engine::point PAUSE_PLACE{660, 200};
constexpr engine::rect KEEPER_BOX{24, 0, 264, 80};
constexpr double KEEPER_BELOW_DOWN = 16;

infinite_bridge_info_manager& progress() { return infinite_bridge_info_manager::getInstance(); }

} // namespace

infinite_bridge_result_arg infinite_bridge_result::sample_arg() {
    using namespace obj::reward_enum;
    infinite_bridge_result_arg arg;
    // The cleared floor is one below the current one, but at least 1: current floor 8 gives 7, and
    // current floor 1 gives max(1, 0) = 1.
    arg.stage_level = std::max(1, progress().current_stage() - 1);
    arg.gold = 860;
    arg.reward_vec = {{TYPE_GOLD_BOX, 0, 420}, {TYPE_ITEM, 1, 1}};
    return arg;
}

void infinite_bridge_result::init_own_contents() {
    timer_ = group_->add_child(engine::make<auto_start_timer>());
    timer_->set_position(TIMER_PLACE.x, TIMER_PLACE.y);
    ui_util::init_btn(group_, ingame_atlas(), "hud/pause",
                      {this,
                       [this] {
                           play_click();
                           timer_->stop();
                           popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE);
                       }},
                      PAUSE_PLACE.x, PAUSE_PLACE.y);
    keeper_ = group_->add_child(engine::make<keeper_info_btn>(KEEPER_BOX));
    keeper_->set_visible(false);
}

void infinite_bridge_result::refresh() {
    set_dark_alpha(0, false);
    game_manager::getInstance().add_event_listener(game_enum::EVENT_RESULT_AUTO_TIMER_STOP, this,
                                                   [this] { timer_->stop(); });
    up_.text->set_text(fill_text("{0}F", arg_.stage_level + 1));
    down_.text->set_text(lang_text(lang_enum::REBIRTH));
    keeper_->set_floor(arg_.stage_level);
    // Placed after the text is set, because it hangs from that text's bottom edge: y 500 and
    // height 40 give 500 + 40 + 16 = 556.
    keeper_->set_y(down_.text->y() + down_.text->height() + KEEPER_BELOW_DOWN);
    keeper_->set_visible(false);
    present(arg_.gold, arg_.reward_vec);
}

bool infinite_bridge_result::hide(bool in_use_tween) {
    // A hide that the base turns down leaves the timer as it is.
    if (!run_end_screen::hide(in_use_tween)) return false;
    timer_->stop();
    return true;
}

bool infinite_bridge_result::offers_rebirth() const {
    return infinite_bridge_manager::getInstance().is_enable_rebirth(arg_.stage_level);
}

void infinite_bridge_result::pop_choices() {
    std::vector<engine::display_object*> parts{up_.arrow, up_.text};
    // The way down and the keeper come in together or not at all; without them the keeper stays
    // hidden, as refresh left it.
    if (offers_rebirth()) parts.insert(parts.end(), {down_.arrow, down_.text, keeper_.get()});
    parts.insert(parts.end(), {btn_world_, btn_inventory_, btn_card_, reward_list_});
    pop(parts, arg_.gold == 0 ? 0 : result_gold::COUNT_SECONDS);
}

void infinite_bridge_result::on_popped(engine::display_object* in_part) {
    // Only the world button is the cue, so the status and the countdown are set off once, not for
    // each part in the list.
    if (in_part != btn_world_) return;
    show_status();
    engine::set_timeout({this, &infinite_bridge_result::start_ready_timer}, WAIT_BEFORE_COUNT_MS);
}

// The reserved floor waits for the player.
void infinite_bridge_result::start_ready_timer() {
    // Tested when the delay ends, as the player may have chosen meanwhile. After floor 7, a
    // reservation of 8 keeps the timer still, while one of 12 does not.
    if (did_click_ || !timer_->can_start() || progress().reserve_stage() == arg_.stage_level + 1) return;
    timer_->start(AUTO_START_READY_SEC, {this, &infinite_bridge_result::go_next_stage});
    notice_manager::getInstance().show_notice(lang_text(lang_enum::STAGE_AUTO_START, AUTO_START_READY_SEC));
}

void infinite_bridge_result::on_up() {
    timer_->stop();
    const int next = arg_.stage_level + 1;
    // A reserved floor further on means that the player has already chosen to go there.
    const bool is_reserved_beyond = progress().reserve_stage() > next;
    // After floor 7, a reservation of 12 skips the keeper check and moves on at once. Otherwise a
    // true answer from the check leaves the move to the callback handed to it.
    if (is_reserved_beyond || !infinite_bridge_manager::getInstance().check_show_rebirth_keeper_warning_popup(
                                  next, {this, &infinite_bridge_result::go_next_stage}))
        go_next_stage();
}

void infinite_bridge_result::go_next_stage() {
    if (did_click_) return;
    timer_->stop();
    // Latched before hide and the event, so a second call from the button, the timer or the
    // warning ends at the test above.
    did_click_ = true;
    hide();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_NEXT_STAGE);
}

void infinite_bridge_result::on_down() {
    if (!offers_rebirth()) return;
    // did_click_ stays unset here: a question closed without confirming leaves the choices open,
    // and only start_rebirth claims the click.
    timer_->stop();
    const int reserved = progress().reserve_stage();
    infinite_bridge_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_CONFIRM),
        reserved < 1 ? lang_text(lang_enum::REBIRTH_CONFIRM) : lang_text(lang_enum::REBIRTH_WARNING, reserved),
        {this, &infinite_bridge_result::start_rebirth});
}

void infinite_bridge_result::start_rebirth() {
    if (did_click_) return;
    did_click_ = true;
    hide();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH_BG_LOAD);
}

void infinite_bridge_result::on_world() {
    timer_->stop();
    did_click_ = true;
    hide();
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
}

void infinite_bridge_result::on_screen_opened(int) { timer_->stop(); }

} // namespace packbound::ui::popups
