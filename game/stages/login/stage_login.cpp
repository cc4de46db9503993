/*
 * Builds the title screen once its atlas is loaded and runs the login behind it as a state
 * machine. The states start work and raise events; the listeners registered here turn those events
 * into state changes, mostly only while the expected state is current. The root's frame event
 * feeds elapsed time to the current state, which is how steps run out of time. Showing fades in
 * and then enters the first state; hiding stops the listening, fades out and lets the contents go.
 */
#include "game/stages/login/stage_login.h"

#include "engine/kinemo/world_clock.h"
#include "engine/tween/tween.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/loading/loading_manager.h"
#include "game/logic/Session.h"
#include "game/logic/game/game_connect_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/log/log.h"
#include "game/stages/login/loading_gauge.h"
#include "game/stages/login/state/login_states.h"
#include "game/stages/login/state/state_enter_game.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/screen.h"

namespace packbound::stages::login {
namespace {

using logic::Session;
using logic::game::game_connect_manager;

constexpr double FADE_IN_SEC = 1;
constexpr double FADE_OUT_SEC = 2.5;

constexpr double GAUGE_FROM_BOTTOM = 81;
constexpr double DEBUG_TEXT_HEIGHT = 400;
constexpr double DEBUG_TEXT_SIZE = 30;

} // namespace

void stage_login::init() {
    load_atlas_required(atlas_paths::of("login/login", "login/login.atf"), {this, &stage_login::init_contents});
}

void stage_login::init_contents(engine::texture_atlas* in_atlas) {
    atlas_ = in_atlas;
    img_bg_ = ui_util::init_img(this, atlas_, "bg");
    // Centred across and aligned to the bottom, so a picture wider than the screen loses the same
    // on both sides: 800 on a width of 640 gives x = -80.
    if (img_bg_) img_bg_->set_position((enums::WIDTH() - img_bg_->width()) / 2, enums::HEIGHT() - img_bg_->height());

    loading_gauge_ = engine::make<loading_gauge>(atlas_);
    loading_gauge_->set_position((enums::WIDTH() - loading_gauge_->width()) / 2, enums::HEIGHT() - GAUGE_FROM_BOTTOM);
    loading_gauge_->hide();
    add_child(loading_gauge_);
    txt_debug_ = ui_util::init_text(this, 0, 0, enums::WIDTH(), DEBUG_TEXT_HEIGHT, DEBUG_TEXT_SIZE, theme::WHITE,
                                    font_finder::title_font_vexel());
    // The listeners use machine_ without testing it, so it must exist before show adds them. A
    // second build replaces the machine of the login before.
    machine_.emplace(this);

    // show gives up while check_loading holds it back, so the load is marked complete first.
    complete_load();
    show();
}

void stage_login::show() {
    if (check_loading()) return;
    // A new login may begin while the last one is still fading out.
    engine::kill_tweens_of(this);
    // Listening starts before the fade, but the first state is entered only when the fade ends, so
    // its events cannot be missed.
    add_events();
    loading_gauge_->start();
    set_visible(true);
    set_alpha(0);
    engine::tween_to(this, FADE_IN_SEC).alpha(1).on_complete({this, [this] {
                                                                  machine_->change_state(
                                                                      &engine::instance<state_network_state_check>());
                                                              }});
}

void stage_login::hide() {
    if (!visible()) return;
    if (loading_gauge_) loading_gauge_->complete();
    // From here on no event or frame can move the login, though the screen stays visible for the
    // 2.5 seconds of the fade.
    remove_events();
    loading_manager::getInstance().show_circle(true);
    // A fade-in still running would otherwise reach its end and enter the first state again.
    engine::kill_tweens_of(this);
    engine::tween_to(this, FADE_OUT_SEC).alpha(0).on_complete({this, &stage_login::clear});
}

void stage_login::clear() {
    set_visible(false);
    // Without finished contents there is nothing to let go of, and the load is left as it is.
    if (loading_state() != COMPLETE_LOAD) return;
    reset_load();
    // Must come before the pictures go, since on_debug_text uses txt_debug_ without testing it.
    remove_events();
    img_bg_.dispose_and_reset();
    txt_debug_.dispose_and_reset();
    // The gauge listens to game_manager and file_loader by itself, so it has to sign off before
    // the reference is dropped.
    if (loading_gauge_) loading_gauge_->clear();
    loading_gauge_.dispose_and_reset();
    atlas_.dispose_and_reset();
}

bool stage_login::set_data_load_state() {
    // False until the screen has been built once. After that the change happens from whatever
    // state is current.
    if (!machine_) return false;
    machine_->change_state(&engine::instance<state_data_load>());
    return true;
}

// States are singletons, so comparing addresses tells which one is current. The test drops answers
// that come too late: if state_server_ip_get has run out of time, its event arriving afterwards
// finds state_server_maintenance_check current and changes nothing. With From left void the event
// moves the login from any state.
template <class To, class From, class Event>
void stage_login::change_on(engine::event_dispatcher& in_source, const Event& in_event) {
    in_source.add_event_listener(in_event, this, [this] {
        if constexpr (!std::is_void_v<From>)
            if (machine_->current_state() != &engine::instance<From>()) return;
        machine_->change_state(&engine::instance<To>());
    });
}

void stage_login::add_events() {
    if (std::exchange(did_add_event_, true)) return;
    // The road's events, then the back key, the debug line and last the frame.
    add_road_events();
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_TOUCH_BACK_BTN, this, &stage_login::on_touch_back_btn);
    hub.add_event_listener(EventIDManager::DEBUG_TEXT, this, &stage_login::on_debug_text);
    hub.vexel_root()->add_event_listener(engine::ENTER_FRAME, this, &stage_login::on_enter_frame);
}

void stage_login::add_road_events() {
    game_manager& hub = game_manager::getInstance();
    Session& session = Session::getInstance();
    game_connect_manager& steps = game_connect_manager::getInstance();

    // The first state takes two answers: the server's status leads to the session's network check,
    // and EVENT_NETWORK_STATUS_RESULT then moves the login on.
    hub.add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this, [this] {
        if (machine_->current_state() == &engine::instance<state_network_state_check>())
            Session::getInstance().network_status_check();
    });
    change_on<state_resource_load, state_network_state_check>(hub, game_enum::EVENT_NETWORK_STATUS_RESULT);
    change_on<state_server_ip_get>(hub, game_enum::EVENT_COMPLETE_UPDATE_DATA);
    change_on<state_server_maintenance_check, state_server_ip_get>(session,
                                                                   Session::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
    // Written out instead of using change_on because the terms are marked as accepted before the
    // data load begins.
    session.add_event_listener(Session::EVENT_NEXT_STATE_AFTER_SERVER_CHECK, this, [this] {
        if (machine_->current_state() != &engine::instance<state_server_maintenance_check>()) return;
        logic::game::save_data::getInstance().did_accept_terms_and_services(true);
        set_data_load_state();
    });
    change_on<state_save_data_load>(hub, game_enum::EVENT_DATA_LOAD_COMPLETE);
    change_on<state_account_make>(hub, game_enum::EVENT_SAVED_DATA_LOAD_COMPLETE);
    change_on<state_ane_init, state_account_make>(session, Session::EVENT_ACCOUNT_REGISTER_COMPLETE);
    change_on<state_server_login>(hub, game_enum::EVENT_ANE_INIT_COMPLETE);
    change_on<state_atlas_load, state_server_login>(session, Session::EVENT_SERVER_LOGIN_COMPLETE);
    change_on<state_platform_login>(hub, game_enum::EVENT_ATLAS_LOAD_COMPLETE);
    // Passed on as a second event, which the next registration turns into the change to
    // state_sync_check.
    hub.add_event_listener(game_enum::EVENT_PLATFORM_LOGIN_COMPLETE, this, [this] {
        if (machine_->current_state() == &engine::instance<state_platform_login>())
            game_manager::getInstance().dispatch_event(game_enum::EVENT_NEXT_STATE_AFTER_PLATFORM_LOGIN);
    });
    change_on<state_sync_check, state_platform_login>(hub, game_enum::EVENT_NEXT_STATE_AFTER_PLATFORM_LOGIN);
    // The dispatcher matters here: EVENT_LOAD_DATA_COMPLETE from game_connect_manager goes one
    // step on, while the same event from game_manager, registered last, jumps to state_enter_game.
    change_on<state_basic_info_send, state_sync_check>(steps, game_enum::EVENT_LOAD_DATA_COMPLETE);
    change_on<state_enter_game, state_basic_info_send>(steps, game_connect_manager::EVENT_RECEIVED_BASIC_INFO_PACKET);
    // The end of a cloud sync skips whatever is left.
    change_on<state_enter_game>(hub, game_enum::EVENT_LOAD_DATA_COMPLETE);
}

void stage_login::remove_events() {
    if (!std::exchange(did_add_event_, false)) return;
    // The frame listener sits on the root and not on game_manager, so it needs a removal of its
    // own.
    game_manager::getInstance().vexel_root()->remove_event_listeners(this);
    game_manager::getInstance().remove_event_listeners(this);
    Session::getInstance().remove_event_listeners(this);
    game_connect_manager::getInstance().remove_event_listeners(this);
}

void stage_login::on_enter_frame() {
    const double elapsed = game_manager::getInstance().elapsed_time();
    // With no time passed, neither the step's timer nor the animations have anything to advance.
    if (elapsed == 0) return;
    machine_->update(elapsed);
    engine::kinemo::world_clock::getInstance().advance_time(elapsed);
}

void stage_login::on_touch_back_btn() {
    // Cancel carries no callback, so the login runs on behind the popup; only OK leads to
    // exit_game.
    popup_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_EXIT), common_popup_btn_data{common_popup::BTN_CANCEL, {}},
        common_popup_btn_data{common_popup::BTN_OK, {&game_etc_manager::getInstance(), &game_etc_manager::exit_game}});
}

void stage_login::on_debug_text(const std::string& in_msg) {
    logic::log::log::getInstance().print_trace("stage_login", in_msg);
    txt_debug_->set_text(in_msg);
    // An empty message hides the line, so a sender can take its text away again.
    txt_debug_->set_visible(!in_msg.empty());
}

} // namespace packbound::stages::login
