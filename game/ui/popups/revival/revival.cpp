#include "game/ui/popups/revival/revival.h"

#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/revival/revival_purchase.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::ui::popups::revival {

namespace {

namespace log_enum = logic::log::log_enum;
namespace shop_enum = logic::shop::shop_enum;
using tutorial::tutorial_enum;

constexpr double BACKDROP_ALPHA = 0.8;
constexpr engine::point TOMB_PLACE{330, 390};
engine::rect WARNING_BOX() { return {0, 780, enums::WIDTH(), 96}; }

logic::stage_data::stage_data_manager& progress() { return logic::stage_data::stage_data_manager::getInstance(); }
tutorial::tutorial_manager& tutorials() { return tutorial::tutorial_manager::getInstance(); }

void track(const char* in_category, const std::string& in_label = {}) {
    logic::log::log::getInstance().track_event(in_category, progress().current_stage_for_log(), in_label);
}

} // namespace

revival::revival() : revival_abstract(run_end_layout{.plays_popped_arrows = false}) {}

revival_abstract::revival_abstract(run_end_layout in_layout) : run_end_screen(false, BACKDROP_ALPHA, in_layout) {}

void revival::onHide() {
    revival_abstract::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void revival_abstract::build_parts() {
    add_title();
    add_panel();
    add_tomb();
    add_up();
    add_down();
    add_warning();
    add_gold_line();
    add_buttons();
    add_buff_dolls();
}

void revival_abstract::add_tomb() {
    tomb_ = group_->add_child(engine::make<tomb>());
    tomb_->show(TOMB_PLACE.x, TOMB_PLACE.y);
}

void revival_abstract::add_warning() {
    if (layout().has_panel)
        txt_warning_ = kit::add_text(group_, WARNING_BOX(), lang_text(lang_enum::TXT_FAIL_WARNING), theme::BODY_LIGHT);
}

bool revival_abstract::show(popup_arg in_arg) {
    if (const auto* const given = in_arg.as<arg_type>()) set_arg(*given);
    if (!run_end_screen::show(in_arg)) return false;
    remove_click_event();
    shop_type_ = shop_type();
    need_ruby_ = revival_purchase::price(shop_type_);
    up_.text->set_text(lang_text(lang_enum::REVIVAL_RUBY_DESC, need_ruby_));
    if (down_.text) down_.text->set_text(fill_text("{0}F\n", retry_floor()) + lang_text(lang_enum::RETRY));
    fill_hidden(arg_.reward_vec);
    // The tombstone is heard from each show to its hide; the bridge's screens hear no tutorial.
    tomb_->add_event_listener(tomb::EVENT_REVIVAL_ANI_END, this, &revival_abstract::revive);
    if (runs_map_tutorial()) hear_tutorial();
    if (syncs_game_mode()) game_etc_manager::getInstance().sync_game_mode();
    play_end_sound();
    pop_first();
    track(log_enum::CATEGORY_STAGE_FAIL);
    if (runs_map_tutorial()) tutorials().start(tutorial_enum::TYPE_MAP_SELECT);
    return true;
}

void revival_abstract::pop_choices() {
    std::vector<engine::display_object*> parts{down_.text, down_.arrow};
    if (arg_.revival_count < game_enum::MAX_REVIVAL_COUNT) parts.insert(parts.end(), {up_.text, up_.arrow});
    parts.insert(parts.end(), {btn_world_, btn_inventory_, btn_card_, txt_warning_, reward_list_});
    pop(parts, arg_.gold == 0 ? 0 : CHOICES_DELAY);
}

void revival_abstract::on_popped(engine::display_object* in_part) {
    if (in_part != txt_warning_) return;
    show_status();
    if (!runs_map_tutorial()) return;
    // The tutorial goes on to point at the world button, which a screen opened over this one would hide.
    if (stands_on_top())
        tutorial::advance_tutorial(tutorial_enum::TYPE_MAP_SELECT);
    else
        end_early_tutorial();
}

// What this screen opens over itself (the revival question, the character screen, the deck home and what they open
// in turn) holds play while it opens or shows; this screen, the currency bar and the notice do not.
bool revival_abstract::stands_on_top() const { return !popup_manager::getInstance().is_show_anyting(); }

bool revival_abstract::hide(bool in_use_tween) {
    if (!run_end_screen::hide(in_use_tween)) return false;
    tomb_->remove_event_listeners(this);
    return true;
}

void revival_abstract::hide_parts() {
    run_end_screen::hide_parts();
    if (txt_warning_) txt_warning_->set_visible(false);
}

int revival_abstract::shop_type() const {
    if (arg_.is_boss_phase) return shop_enum::TYPE_REVIVAL_BOSS;
    if (arg_.phase == 2) return shop_enum::TYPE_REVIVAL2;
    return arg_.phase == 3 ? shop_enum::TYPE_REVIVAL3 : shop_enum::TYPE_REVIVAL1;
}

/// The map tutorial leads through this screen's world button. A player who leaves before it has spoken, or who stands
/// on another screen when it would, leaves it nothing to point at.
void revival_abstract::end_early_tutorial() const {
    if (runs_map_tutorial() && tutorials().is_playing(tutorial_enum::TYPE_MAP_SELECT) &&
        tutorials().current_step() == 0)
        tutorials().end();
}

void revival_abstract::on_up() {
    play_click();
    popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::TXT_CONFIRM),
                                                           lang_text(lang_enum::REVIVAL_RUBY_CONFIRM, need_ruby_),
                                                           {this, &revival_abstract::buy_revival});
}

void revival_abstract::buy_revival() {
    if (did_click_ || !revival_purchase::pay(shop_type_, need_ruby_)) return;
    did_click_ = true;
    // The parts go, and with them the end of their pop-in, which the tutorial waits for.
    end_early_tutorial();
    hide_title();
    const bool is_rising = tomb_->ani_rebirth();
    hide_parts();
    revival_purchase::track_use(need_ruby_);
    // The price is paid, so a tombstone that cannot play must not hold the revival back.
    if (!is_rising) revive();
}

void revival_abstract::revive() {
    if (hide()) game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL);
}

void revival_abstract::on_down() {
    end_early_tutorial();
    did_click_ = true;
    play_click();
    track(log_enum::CATEGORY_RESTART_AFTER_FAIL);
    game_manager::getInstance().dispatch_event(retry_event());
    hide();
}

int revival_abstract::retry_floor() const { return progress().current_stage(); }

void revival_abstract::on_leave() { progress().set_current_stage_when_clear_this_time(); }

void revival_abstract::on_world() {
    end_early_tutorial();
    did_click_ = true;
    play_click();
    hide();
    on_leave();
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    if (world_advances_map_tutorial()) tutorial::advance_tutorial(tutorial_enum::TYPE_MAP_SELECT);
}

void revival_abstract::on_tutorial_state(int in_state) {
    if (runs_map_tutorial() && in_state == tutorial_enum::STATE_WORLD_BTN_FIND &&
        tutorials().is_playing(tutorial_enum::TYPE_MAP_SELECT))
        tutorial::point_tutorial_at(btn_world_);
}

} // namespace packbound::ui::popups::revival
