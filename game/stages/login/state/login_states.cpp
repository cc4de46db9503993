/*
 * Carries out the login steps, from the network check to the basic info request. On entering, a
 * step reports itself and starts its work, or raises its ending event at once when there is
 * nothing to wait for. Steps with a time limit add up elapsed time in execute and end themselves
 * when it is reached. No step picks its successor: the login screen does that from the events, so
 * an event has to go out on the dispatcher the screen listens to.
 */
#include "game/stages/login/state/login_states.h"

#include "engine/runtime/store.h"
#include "game/conf.h"
#include "game/loading/load_failure.h"
#include "game/logic/ad/ad_connect_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_connect_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/sound/sound_manager.h"

namespace packbound::stages::login {
namespace {

using logic::Session;
using logic::game::game_connect_manager;
using logic::user::user_data;

game_manager& hub() { return game_manager::getInstance(); }
Session& session() { return Session::getInstance(); }

// Does not ask whether the game server is in use, unlike is_online. A step that went offline still
// rules the service out, because both look at the session's network flag.
bool has_game_service() { return conf::is_mobile() && session().is_network_enable(); }

// Goes out on game_connect_manager, not on hub(): there the same event would skip
// state_basic_info_send and enter the game directly.
void end_sync_check() { game_connect_manager::getInstance().dispatch_event(game_enum::EVENT_LOAD_DATA_COMPLETE); }

/// Going on without saves that are only locked would start a new game over them: the player is asked to try again.
void load_saves() {
    // While the store stays closed the login remains in this step, which has no time limit. The
    // retry runs this function again, so the offer can come up repeatedly.
    if (engine::store::getInstance().open())
        hub().load_saved_data();
    else
        load_failure::getInstance().offer_retry({&state_save_data_load::getInstance(), [] { load_saves(); }});
}

} // namespace

void state_network_state_check::enter(stage_login* in_owner) {
    if (!in_owner) return;
    // The states are singletons and outlive a login, so a total left from the last one would cut
    // this one short.
    total_time_ = 0;
    report_enter("state_network_state_check", loading_gauge::LEVEL_NETWORK_STATE_CHECK);
    // Puts the server back in use before the check starts, as is_online refuses without it.
    conf::use_server(true);
    hub().network_check_start();
}

void state_network_state_check::execute(stage_login* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    total_time_ += in_elapsed_time;
    if (total_time_ < DURATION) return;
    session().set_network_disable(true);
    // The total is not reset, so this is repeated on later updates for as long as the state stays
    // current.
    hub().dispatch_event(game_enum::EVENT_NETWORK_STATUS_CHECK);
}

void state_resource_load::enter(stage_login* in_owner) {
    if (!in_owner) return;
    report_enter("state_resource_load", loading_gauge::LEVEL_RESOURCE_LOAD);
    sound_manager::getInstance().load();
    // The sounds are not waited for. Off mobile there is no update to fetch, so the step ends
    // right here.
    hub().dispatch_event(conf::is_mobile() ? game_enum::EVENT_UPDATE_DATA : game_enum::EVENT_COMPLETE_UPDATE_DATA);
}

void state_server_ip_get::enter(stage_login* in_owner) {
    if (!in_owner) return;
    total_time_ = 0;
    report_enter("state_server_ip_get", loading_gauge::LEVEL_SERVER_MAINTENANCE_CHECK);
    // Offline the step ends inside its own enter, without waiting for an update.
    if (!is_online()) return finish(Session::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
    session().send_server_ip_get_req();
    // This step does not wait for the ad version; only the address event or the time limit ends
    // it.
    if (enums::is_ios()) logic::ad::ad_connect_manager::getInstance().reward_ad_version_get();
}

void state_server_ip_get::execute(stage_login* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    total_time_ += in_elapsed_time;
    // After 30 without an answer the rest of the login runs offline.
    if (total_time_ >= DURATION) finish_offline(Session::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
}

void state_server_maintenance_check::enter(stage_login* in_owner) {
    if (!in_owner) return;
    total_time_ = 0;
    report_enter("state_server_maintenance_check", loading_gauge::LEVEL_SERVER_MAINTENANCE_CHECK);
    if (!is_online()) return finish(Session::EVENT_NEXT_STATE_AFTER_SERVER_CHECK);
    session().send_current_version_req(enums::is_android());
}

void state_server_maintenance_check::execute(stage_login* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    total_time_ += in_elapsed_time;
    if (total_time_ >= DURATION) finish(Session::EVENT_NEXT_STATE_AFTER_SERVER_CHECK);
}

void state_data_load::enter(stage_login* in_owner) {
    if (!in_owner) return;
    report_enter("state_data_load", loading_gauge::LEVEL_DATA_LOAD);
    // There is no execute here, so the step lasts until EVENT_DATA_LOAD_COMPLETE, however long the
    // tables take.
    hub().load_data();
}

void state_save_data_load::enter(stage_login* in_owner) {
    if (!in_owner) return;
    report_enter("state_save_data_load", loading_gauge::LEVEL_SAVE_DATA_LOAD);
    load_saves();
}

void state_account_make::enter(stage_login* in_owner) {
    if (!in_owner) return;
    total_time_ = 0;
    report_enter("state_account_make", loading_gauge::LEVEL_ACCOUNT_MAKE);
    // Comes before the online test, so the account is seen to without a network too.
    user_data::getInstance().check_make_account();
    // The request is made only when online. If it returns false the step ends at once instead of
    // waiting out its 30.
    if (!is_online() || !session().account_register_req()) finish(Session::EVENT_ACCOUNT_REGISTER_COMPLETE);
}

void state_account_make::execute(stage_login* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    total_time_ += in_elapsed_time;
    if (total_time_ >= DURATION) finish_offline(Session::EVENT_ACCOUNT_REGISTER_COMPLETE);
}

void state_ane_init::enter(stage_login* in_owner) {
    if (!in_owner) return;
    report_enter("state_ane_init", loading_gauge::LEVEL_ANE_INIT);
    // Only mobile platforms other than iOS wait for the native side; elsewhere the completion is
    // raised directly.
    const bool has_native_handler = conf::is_mobile() && !enums::is_ios();
    hub().dispatch_event(has_native_handler ? game_enum::EVENT_ANE_INIT : game_enum::EVENT_ANE_INIT_COMPLETE);
}

void state_server_login::enter(stage_login* in_owner) {
    if (!in_owner) return;
    total_time_ = 0;
    report_enter("state_server_login", loading_gauge::LEVEL_SERVER_LOGIN);
    // Done on both paths, so the exchange with the server starts afresh even in an offline login.
    game_connect_manager::getInstance().reset();
    if (is_online()) {
        session().initialize();
    } else {
        // The offline login is recorded before the event lets the next step begin.
        user_data::getInstance().login_offline(true);
        finish(Session::EVENT_SERVER_LOGIN_COMPLETE);
    }
}

void state_server_login::execute(stage_login* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    total_time_ += in_elapsed_time;
    if (total_time_ >= DURATION) finish_offline(Session::EVENT_SERVER_LOGIN_COMPLETE);
}

void state_atlas_load::enter(stage_login* in_owner) {
    if (!in_owner) return;
    report_enter("state_atlas_load", loading_gauge::LEVEL_ATLAS_LOAD);
    hub().atlas_loading();
}

void state_platform_login::enter(stage_login* in_owner) {
    if (!in_owner) return;
    total_time_ = 0;
    // Names no level, so the bar keeps the 90 percent ceiling of state_atlas_load.
    report_enter("state_platform_login", std::nullopt);
    if (has_game_service()) {
        hub().dispatch_event(game_enum::EVENT_PLATFORM_LOGIN);
        return;
    }
    hub().dispatch_debug_msg("state_platform_login enter fail");
    // Being unable to sign in does not stop the login; it goes on as if the sign-in had ended.
    hub().dispatch_event(game_enum::EVENT_PLATFORM_LOGIN_COMPLETE);
}

// Running out of time here leaves the server as it is.
void state_platform_login::execute(stage_login* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    total_time_ += in_elapsed_time;
    if (total_time_ < DURATION) return;
    hub().dispatch_debug_msg("state_platform_login timeover");
    hub().dispatch_event(game_enum::EVENT_PLATFORM_LOGIN_COMPLETE);
}

void state_sync_check::enter(stage_login* in_owner) {
    if (!in_owner) return;
    total_time_ = 0;
    report_enter("state_sync_check", loading_gauge::LEVEL_SYNC);
    // A sync can end in two ways: its event on game_connect_manager leads to the next step, the
    // one on game_manager straight into the game.
    if (has_game_service())
        logic::save_data::save_data_manager::getInstance().sync();
    else
        end_sync_check();
}

// Without the game server the step is left at once; a sync already started runs on.
void state_sync_check::execute(stage_login* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    // Tested before any time is added, so a player without a server login never waits for the
    // limit of 100.
    if (!session().did_login()) return end_sync_check();
    total_time_ += in_elapsed_time;
    if (total_time_ < DURATION) return;
    // The network is switched off first, so it is already disabled when state_basic_info_send is
    // entered.
    session().set_network_disable(true);
    end_sync_check();
}

void state_basic_info_send::enter(stage_login* in_owner) {
    if (!in_owner) return;
    report_enter("state_basic_info_send", loading_gauge::LEVEL_BASIC_INFO_PACKET_GET);
    game_connect_manager& steps = game_connect_manager::getInstance();
    // If no request goes out, the step raises the event itself; without an execute nothing else
    // here would end it.
    if (!steps.send_basic_info_req()) steps.dispatch_event(game_connect_manager::EVENT_RECEIVED_BASIC_INFO_PACKET);
}

} // namespace packbound::stages::login
