#include "game/ui/popups/infinite_bridge_result/infinite_bridge_result.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/stages/game/game_ui/hud/btn/btn_abstract.h"
#include "game/stages/world/ui/menu/menu.h"
#include "game/stages/world/ui/menu/menu_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/infinite_bridge_result/btn_rebirth.h"
#include "game/ui/popups/infinite_bridge_result/btn_rebirth_keeper_info.h"
#include "game/ui/popups/result/exp/exp_list.h"

namespace packbound::ui::popups {

namespace {

using logic::infinite_bridge::infinite_bridge_info_manager;
using logic::infinite_bridge::infinite_bridge_manager;

constexpr double WAIT_BEFORE_COUNT_MS = 2000;
// The pets' gauges start beside the pets' column, where the team lines up.
constexpr double PET_START_Y = 730;
// The choices follow the gold line after this long, whether its gold counts up or not.
constexpr double CHOICES_DELAY_SECONDS = 2;
// The countdown stands after the next floor's name, further right for a longer one.
constexpr double TIMER_X = 410;
constexpr double TIMER_X_PER_LETTER = 13;
constexpr double TIMER_Y = 207;
constexpr double TIMER_TICK_MS = 1000;
// The battle's controls in a row above the menu buttons, across from the next floor.
constexpr double CONTROLS_Y = 200;
constexpr double CONTROLS_X[] = {508, 588, 668};
// The game service's menus at the top left, under the currency bar.
constexpr engine::point MENU_PLACE{16, 176};
constexpr double MENU_STEP = 84;
// Where the campaign's arrow down stands, between the team's hero and the next floor.
// Under the bag, beside the team's file rather than across it; the keeper's round button under the sign.
constexpr engine::point REBIRTH_PLACE{698, 640};
constexpr engine::point KEEPER_PLACE{REBIRTH_PLACE.x - 44, REBIRTH_PLACE.y + 96};

infinite_bridge_info_manager& progress() { return infinite_bridge_info_manager::getInstance(); }

} // namespace

// Built in drawing order: the title and the board, the two texts, the gold line, the buttons, the arrow and the
// team's bars, each above the one before.
void infinite_bridge_result::build_parts() {
    using stages::world::ui::menu::menu_enum::TYPE_PLATFORM;
    using stages::world::ui::menu::menu_enum::TYPE_SYNC;
    add_title();
    add_panel();
    // The next floor is written in green.
    add_up_text(theme::LIGHT_GOOD);
    txt_timer_ = group_->add_child(engine::make<countdown_text>(theme::LIGHT_TEAL, false));
    add_gold_line();
    menu_platform_ = stages::world::ui::menu::add_menu(group_, TYPE_PLATFORM, MENU_PLACE.x, MENU_PLACE.y);
    menu_sync_ = stages::world::ui::menu::add_menu(group_, TYPE_SYNC, MENU_PLACE.x + MENU_STEP, MENU_PLACE.y);
    add_buttons();
    engine::ref<btn_rebirth> rebirth =
        engine::make<btn_rebirth>(engine::callback<>{this, &infinite_bridge_result::on_rebirth});
    rebirth->add_event_listener(btn_rebirth::EVENT_LOADED, this, [loaded = awaited_load()] { loaded(); });
    rebirth_ = group_->add_child(rebirth.get());
    rebirth_->set_position(REBIRTH_PLACE.x, REBIRTH_PLACE.y);
    rebirth_->hide();
    keeper_ = group_->add_child(engine::make<btn_rebirth_keeper_info>(atlas_, arg_.stage_level));
    keeper_->set_position(KEEPER_PLACE.x, KEEPER_PLACE.y);
    btn_control_ = group_->add_child(engine::make<stages::game_ui::btn_control>());
    btn_control_->set_position(CONTROLS_X[0], CONTROLS_Y);
    btn_pause_ =
        ui_util::init_btn(group_, ingame_atlas(), embed_image_ingame_name::hud_btn_pause, "",
                          {this,
                           [this] {
                               play_click();
                               popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE);
                               stop_timer();
                           }},
                          CONTROLS_X[2], CONTROLS_Y, true);
    btn_speed_ = group_->add_child(engine::make<stages::game_ui::btn_speed>());
    btn_speed_->set_position(CONTROLS_X[1], CONTROLS_Y);
    add_up_arrow();
    group_->add_child(engine::make<exp_list>(atlas_, PET_START_Y).get());
}

bool infinite_bridge_result::show(popup_arg in_arg) {
    if (const auto* const given = in_arg.as<arg_type>()) set_arg(*given);
    if (!clear_screen::show(in_arg)) return false;
    set_dark_alpha(0, false);
    remove_click_event();
    game_manager& game = game_manager::getInstance();
    // A reward's popup closed before the ways on are in still moves the screen on.
    listen_for_takes();
    game.add_event_listener(game_enum::EVENT_RESULT_AUTO_TIMER_STOP, this, [this] { stop_timer(); });
    hear_team_touches();
    game.add_event_listener(game_enum::EVENT_REFRESH_SPEED, this, [this] { btn_speed_->refresh(); });
    game.add_event_listener(game_enum::EVENT_REFRESH_CONTROL_TYPE, this, [this] { btn_control_->refresh(); });
    make_team_touchable();
    fill(arg_.reward_vec);
    up_.text->set_text(fill_text("{0}F", arg_.stage_level + 1));
    btn_speed_->refresh();
    btn_control_->refresh();
    hide_parts();
    play_end_sound();
    // The reserved floor waits for the player.
    need_auto_timer_ = progress().reserve_stage() != arg_.stage_level + 1;
    pop_first();
    return true;
}

void infinite_bridge_result::hide_parts() {
    clear_screen::hide_parts();
    const std::initializer_list<engine::display_object*> parts{
        btn_speed_.get(), btn_pause_.get(), btn_control_.get(), keeper_.get(), menu_platform_.get(), menu_sync_.get()};
    for (engine::display_object* part : parts) {
        if (!part) continue;
        tween_scale_brief::kill_tween(part);
        part->set_visible(false);
    }
    rebirth_->hide();
}

// Every way out has stopped the countdown already.
bool infinite_bridge_result::hide(bool in_use_tween) { return clear_screen::hide(in_use_tween); }

void infinite_bridge_result::on_dispose() {
    game_manager::getInstance().remove_event_listeners(this);
    ready_wait_.clear_timeout();
    engine::clear_timer(timer_);
    timer_ = 0;
    release_parts();
    txt_timer_ = kit::clear(txt_timer_.get());
    menu_platform_ = kit::clear(menu_platform_.get());
    menu_sync_ = kit::clear(menu_sync_.get());
    rebirth_ = kit::clear(rebirth_.get());
    keeper_ = kit::clear(keeper_.get());
    btn_control_ = kit::clear(btn_control_.get());
    btn_pause_ = kit::clear(btn_pause_.get());
    btn_speed_ = kit::clear(btn_speed_.get());
    clear_screen::on_dispose();
}

bool infinite_bridge_result::offers_rebirth() const {
    return infinite_bridge_manager::getInstance().is_enable_rebirth(arg_.stage_level);
}

void infinite_bridge_result::pop_choices() {
    std::vector<engine::display_object*> parts{up_.arrow, up_.text, btn_speed_, btn_pause_, btn_control_};
    if (offers_rebirth()) parts.insert(parts.end(), {keeper_.get(), rebirth_.get()});
    parts.insert(parts.end(), {btn_world_, btn_inventory_, reward_list_, menu_platform_, menu_sync_});
    // The pause button needs the battle's atlas, which a result over the hub lacks.
    std::erase(parts, nullptr);
    pop(parts, CHOICES_DELAY_SECONDS);
}

void infinite_bridge_result::on_popped(engine::display_object* in_part) {
    if (in_part == rebirth_) return rebirth_->show();
    if (in_part != btn_world_) return;
    show_status();
    present_takes(arg_.reward_vec);
}

void infinite_bridge_result::on_takes_done() { start_ready_timer(); }

void infinite_bridge_result::start_ready_timer() {
    if (!need_auto_timer_) {
        txt_timer_->set_visible(false);
        return;
    }
    ready_wait_.set_timeout({this, &infinite_bridge_result::start_auto_timer}, WAIT_BEFORE_COUNT_MS);
}

void infinite_bridge_result::start_auto_timer() {
    if (did_click_ || !need_auto_timer_) return;
    remain_sec_ = AUTO_START_READY_SEC;
    engine::clear_timer(timer_);
    timer_ = engine::set_interval({this, &infinite_bridge_result::on_timer_tick}, TIMER_TICK_MS);
    const auto letters = std::ssize(up_.text->text());
    txt_timer_->set_position(TIMER_X + TIMER_X_PER_LETTER * (letters - 2), TIMER_Y);
    txt_timer_->show_seconds(remain_sec_);
    notice_manager::getInstance().show_notice(lang_text(lang_enum::STAGE_AUTO_START, AUTO_START_READY_SEC));
}

void infinite_bridge_result::on_timer_tick() {
    if (--remain_sec_ > 0) return txt_timer_->show_seconds(remain_sec_);
    stop_timer();
    on_up();
}

void infinite_bridge_result::stop_timer() {
    txt_timer_->set_visible(false);
    engine::clear_timer(timer_);
    timer_ = 0;
    ready_wait_.clear_timeout();
    need_auto_timer_ = false;
}

void infinite_bridge_result::on_up() {
    if (did_click_) return;
    stop_timer();
    const int next = arg_.stage_level + 1;
    // A reserved floor further on means that the player has already chosen to go there.
    const bool is_reserved_beyond = progress().reserve_stage() > next;
    if (is_reserved_beyond || !infinite_bridge_manager::getInstance().check_show_rebirth_keeper_warning_popup(
                                  next, {this, &infinite_bridge_result::go_next_stage}))
        go_next_stage();
}

void infinite_bridge_result::go_next_stage() {
    if (!claim_click(*this)) return;
    hide();
    popup_manager::getInstance().hide(popup_enums::POPUP_SHOP);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_NEXT_STAGE);
}

void infinite_bridge_result::on_rebirth() {
    if (did_click_ || !offers_rebirth()) return;
    play_click();
    stop_timer();
    const int reserved = progress().reserve_stage();
    infinite_bridge_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_CONFIRM),
        reserved == -1 ? lang_text(lang_enum::REBIRTH_CONFIRM) : lang_text(lang_enum::REBIRTH_WARNING, reserved),
        {this, &infinite_bridge_result::start_rebirth});
}

void infinite_bridge_result::start_rebirth() {
    if (!claim_click(*this)) return;
    hide();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH_BG_LOAD);
}

void infinite_bridge_result::on_world() {
    did_click_ = true;
    hide();
    stop_timer();
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
}

void infinite_bridge_result::on_screen_opened(unsigned) { stop_timer(); }

void infinite_bridge_result::onHide() {
    run_end_screen::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
