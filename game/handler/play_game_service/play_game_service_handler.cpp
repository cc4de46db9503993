/*
 * Turns game events into calls on the device's game service, and the service's answers back into
 * game events and cloud sync steps. init wires both directions. login_state_ gates the calls: FAIL
 * drops saves and ends loads at once, while scores and achievements need OK and a network.
 * cloud_state_ admits one file operation at a time: load and save set it, and an answer clears it
 * through finish_cloud_operation before the result goes on. A successful sign-in starts a cloud
 * sync, and on_save_ans can then report the login complete.
 */
#include "game/handler/play_game_service/play_game_service_handler.h"

#include "engine/runtime/timer.h"
#include "engine/vexel/stage.h"
#include "game/conf.h"
#include "game/handler/ane_handler_abstract.h"
#include "game/loading/loading_manager.h"
#include "game/logic/Session.h"
#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/leaderboard/leaderboard_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/network/reply.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::handler::play_game_service {
namespace {

using logic::achievement::achievement_manager;
using logic::leaderboard::leaderboard_manager;
using logic::save_data::save_data_manager;
using self = play_game_service_handler;

constexpr double LOGIN_RETRY_DELAY_MS = 10;

game_manager& hub() { return game_manager::getInstance(); }

void trace(const std::string& in_message) {
    logic::log::log::getInstance().print_trace("play_game_service_handler", in_message);
    hub().dispatch_debug_msg(in_message);
}

/// The notice itself stays while it is still fading in.
void close_notice() { popup_manager::getInstance().hide(popup_enums::POPUP_NOTICE); }

void set_identity(std::string in_uid, std::string in_name) {
    logic::user::user_data::getInstance().platform_user_uid(std::move(in_uid));
    logic::user::user_data::getInstance().platform_user_name(std::move(in_name));
}

} // namespace

play_game_service_handler::play_game_service_handler(ane_handler_abstract* in_owner) : owner_(in_owner) {
    ane_ = engine::make<service>();
}

// The exchange sets the flag and returns its old value, so a second init leaves at once and no
// listener is added twice.
void play_game_service_handler::init() {
    if (std::exchange(did_add_event_, true)) return;
    listen_to_game();
    listen_to_records();
    ane_->add_event_listener(service::LOGIN_ANS, this, &self::on_login_ans);
    ane_->add_event_listener(service::SAVE, this, &self::on_save_ans);
    ane_->add_event_listener(service::LOAD, this, &self::on_load_ans);
    ane_->add_event_listener(service::ERROR, this, &self::on_error);
}

void play_game_service_handler::listen_to_game() {
    hub().add_event_listener(game_enum::EVENT_PLATFORM_LOGIN, this, &self::on_platform_login);
    hub().add_event_listener(game_enum::EVENT_RE_LOGIN, this, &self::on_re_login);
    hub().add_event_listener(game_enum::EVENT_PLATFORM_LOGOUT, this, &self::fail_login);
    // The version and the save data are separate files but share load and save; the state passed
    // along tells the answer handlers and on_error what is under way.
    hub().add_event_listener(game_enum::EVENT_LOAD_VERSION, this,
                             [this] { load(CLOUD_STATE_LOADING_VERSION, enums::FILENAME_VERSION); });
    // The version travels as decimal text: 7 is saved as "7", and on_load_ans reads it back with
    // integer(1).
    hub().add_event_listener(game_enum::EVENT_SAVE_VERSION, this, [this](int in_version) {
        save(CLOUD_STATE_SAVING_VERIOSN, enums::FILENAME_VERSION, std::to_string(in_version));
    });
    hub().add_event_listener(game_enum::EVENT_LOAD_DATA, this,
                             [this] { load(CLOUD_STATE_LOADING_DATA, enums::FILENAME_SAVE); });
    hub().add_event_listener(game_enum::EVENT_SAVE_DATA, this, [this](const std::string& in_blob) {
        save(CLOUD_STATE_SAVING_DATA, enums::FILENAME_SAVE, in_blob);
    });
}

// Requests made while not signed in are dropped here, not queued: this class keeps no copy of a
// score or achievement to send after a later sign-in.
void play_game_service_handler::listen_to_records() {
    leaderboard_manager& boards = leaderboard_manager::getInstance();
    boards.add_event_listener(leaderboard_manager::EVENT_SHOW, this, [this] {
        if (is_signed_in()) ane_->leaderboard_show();
    });
    boards.add_event_listener(leaderboard_manager::EVENT_SUBMIT, this,
                              [this](const std::string& in_id, double in_value) {
                                  if (is_signed_in()) ane_->leaderboard_submit(in_id, in_value);
                              });
    achievement_manager& achievements = achievement_manager::getInstance();
    achievements.add_event_listener(achievement_manager::EVENT_SHOW, this, [this] {
        if (is_signed_in()) ane_->achievement_show();
    });
    achievements.add_event_listener(achievement_manager::EVENT_COMPLETE, this, [this](const std::string& in_id) {
        if (is_signed_in()) ane_->achievement_submit(in_id);
    });
}

// A past sign-in is not enough: the network is asked about on every call, so the answer can change
// while login_state_ stays OK.
bool play_game_service_handler::is_signed_in() const {
    return login_state_ == LOGIN_STATE_OK && owner_->is_network_enable();
}

void play_game_service_handler::on_platform_login() {
    // A failed sign-in sticks. Further requests are ignored until on_re_login puts the state back
    // to NONE.
    if (login_state_ == LOGIN_STATE_FAIL) return;
    if (!owner_->is_network_enable()) return fail_login();
    // Already signed in: no second sign-in is sent, and the game is told to move on.
    if (login_state_ == LOGIN_STATE_OK) {
        hub().dispatch_event(game_enum::EVENT_NEXT_STATE_AFTER_PLATFORM_LOGIN);
        return;
    }
    login_fail_count_ = 0;
    send_login();
}

void play_game_service_handler::send_login() {
    // The service's sign-in screen may take the focus.
    game_enum::DEACTIVATE_NOT_PAUSE() = true;
    // Set before the call, so that an answer given during login() is not overwritten with ING
    // afterwards.
    login_state_ = LOGIN_STATE_ING;
    ane_->login(conf::is_debug());
}

void play_game_service_handler::on_login_ans(const std::string& /*in_code*/, const std::string& in_level) {
    // Where no sign-in screen took the focus, nothing else would clear this and the next deactivation would not pause.
    const auto& vexel = game_manager::getInstance().vexel;
    if (vexel && vexel->is_started()) game_enum::DEACTIVATE_NOT_PAUSE() = false;
    // A logout or lost network during the sign-in has already ended it through fail_login; a late
    // "ok" must not sign the player in again.
    if (login_state_ == LOGIN_STATE_FAIL) return;
    const logic::network::reply answer(in_level);
    trace("login answer : " + answer.text(0));
    const std::string reason = answer.text(1);
    if (answer.text(0) == "ok") {
        login_state_ = LOGIN_STATE_OK;
        set_identity(answer.text(1), answer.text(2));
        // The login is not reported complete yet. on_save_ans compares the sync state with this
        // same constant and dispatches EVENT_PLATFORM_LOGIN_COMPLETE then.
        save_data_manager::getInstance().sync(save_data_manager::STATE_VERSION_LOAD_AUTO_INCREMENT);
    } else if (reason == "stop" && ++login_fail_count_ <= LOGIN_TRY_COUNT) {
        // The count rises before it is compared: with LOGIN_TRY_COUNT at 0, the first "stop" makes
        // it 1, 1 <= 0 is false, and the next branch gives up instead.
        engine::set_timeout({this, &self::send_login}, LOGIN_RETRY_DELAY_MS);
    } else if (reason == "stop" || reason == "not_available") {
        fail_login();
    } else {
        // For any other reason the game moves on with the state still ING: scores and achievements
        // stay blocked, but a later login request may try again, since only FAIL and OK are turned
        // away.
        hub().dispatch_event(game_enum::EVENT_NEXT_STATE_AFTER_PLATFORM_LOGIN);
    }
}

// Also the handler for a logout. The event says that the login step is over, not that it
// succeeded; state and identity are cleared first, so its listeners already see a player without a
// platform account.
void play_game_service_handler::fail_login() {
    login_state_ = LOGIN_STATE_FAIL;
    set_identity({}, {});
    hub().dispatch_event(game_enum::EVENT_PLATFORM_LOGIN_COMPLETE);
}

void play_game_service_handler::on_re_login() {
    // An existing sign-in is kept; a failed or unfinished one is forgotten, so that the next
    // request starts afresh.
    if (login_state_ != LOGIN_STATE_OK) login_state_ = LOGIN_STATE_NONE;
    login_fail_count_ = 0;
}

void play_game_service_handler::load(cloud_state in_state, const char* in_file) {
    // Without a sign-in there is nothing to fetch, yet the load is reported as complete so that
    // whoever waits for it can go on.
    if (login_state_ == LOGIN_STATE_FAIL) {
        loading_manager::getInstance().hide_circle();
        hub().dispatch_event(game_enum::EVENT_LOAD_DATA_COMPLETE);
        return;
    }
    // A request made during another operation is dropped, not queued.
    if (!is_enable_cloud()) return;
    // Only the save data shows the circle; the version is fetched without it. It is forced because
    // an unforced circle does not appear on the login stage.
    if (in_state == CLOUD_STATE_LOADING_DATA) loading_manager::getInstance().show_circle(true);
    cloud_state_ = in_state;
    ane_->load(in_file);
}

void play_game_service_handler::save(cloud_state in_state, const char* in_file, const std::string& in_content) {
    // Empty content is never sent, so it cannot replace the copy in the cloud.
    if (login_state_ == LOGIN_STATE_FAIL || !is_enable_cloud() || in_content.empty()) return;
    loading_manager::getInstance().show_circle(true);
    cloud_state_ = in_state;
    ane_->save(in_content, in_file);
}

// Both answer handlers call this before passing the result on, so a load or save set off by that
// result finds the cloud idle instead of being dropped.
void play_game_service_handler::finish_cloud_operation() {
    close_notice();
    loading_manager::getInstance().hide_circle();
    cloud_state_ = CLOUD_STATE_IDLE;
}

void play_game_service_handler::on_save_ans() {
    trace("save answer");
    // Read now, because finish_cloud_operation sets the state back to IDLE.
    const bool was_copy = cloud_state_ == CLOUD_STATE_SAVING_DATA;
    finish_cloud_operation();
    save_data_manager& saves = save_data_manager::getInstance();
    // Taken before the reset below, as it decides which step of the login sync follows.
    const int state = saves.state_version_load();
    saves.reset_state_version_load();
    if (state == save_data_manager::STATE_VERSION_LOAD_AUTO_INCREMENT)
        hub().dispatch_event(game_enum::EVENT_PLATFORM_LOGIN_COMPLETE);
    else if (state == save_data_manager::STATE_SAVE_VERSION_IN_LOGIN)
        saves.save_data_in_login();
    else if (state == save_data_manager::STATE_SAVE_DATA_IN_LOGIN)
        hub().dispatch_event(game_enum::EVENT_LOAD_DATA_COMPLETE);
    // The reports whose changes the copy holds may go now.
    if (was_copy) saves.complete_save_data_to_cloud();
}

void play_game_service_handler::on_load_ans(const std::string& /*in_code*/, const std::string& in_level) {
    finish_cloud_operation();
    const logic::network::reply answer(in_level);
    // An answer needs a file name and its content. A shorter one gives an empty name, matches
    // neither file and takes the last branch, which ends the load without handing any data over.
    const std::string file = answer.size() >= 2 ? answer.text(0) : std::string();
    trace("load answer : " + file);
    if (file == enums::FILENAME_SAVE)
        save_data_manager::getInstance().complete_load_data_from_cloud(answer.text(1));
    else if (file == enums::FILENAME_VERSION)
        save_data_manager::getInstance().complete_load_version_from_cloud(answer.integer(1));
    else
        hub().dispatch_event(game_enum::EVENT_LOAD_DATA_COMPLETE);
}

void play_game_service_handler::on_error() {
    // The call that failed may never be answered, and the loading circle it showed would take every touch for good.
    // The call itself stays under way: only its answer frees the cloud.
    if (!is_enable_cloud()) loading_manager::getInstance().hide_circle();
    // Runs for every error the service reports, not just those of cloud calls, and switches the
    // game to offline play.
    logic::Session::getInstance().set_network_disable(true);
}

} // namespace packbound::handler::play_game_service
