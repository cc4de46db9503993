#include "game/logic/save_data/save_data_manager.h"

#include "engine/runtime/numbers.h"
#include "engine/runtime/store.h"
#include "engine/runtime/timer.h"
#include "game/common_lib/save_data/save_data_abstract.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/Session.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/save_data/save_obj_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

#include <exception>

namespace packbound::logic::save_data {
namespace {

user::user_data& player() { return user::user_data::getInstance(); }
game_manager& hub() { return game_manager::getInstance(); }
const std::vector<save_obj_info>& save_objects() { return save_obj_info_manager::getInstance().items(); }
network::http_connect& outbox() { return network::http_connect::getInstance(); }

bool is_in_login_stage() { return stage_manager::getInstance().current_stage_id() == stage_enum::ID_LOGIN; }

void end_login_sync() { hub().dispatch_event(game_enum::EVENT_LOAD_DATA_COMPLETE); }

/// Whether the signed-in account is another than the recorded one. The strict form needs one to be recorded.
bool is_user_changed(bool in_is_strict) {
    const std::string& before = player().prev_platform_user_uid();
    const std::string& now = player().platform_user_uid();
    return !now.empty() && now != before && !(in_is_strict && before.empty());
}

/// A game that has hardly begun is not worth a cloud copy, and must never replace one.
bool check_exception_save() {
    const auto* const hero = dress::full_set::full_set_manager::getInstance().current_full_set_info();
    const auto& campaign = stage_data::stage_data_manager::getInstance();
    return (hero && hero->exp() < 1) || obj::pet_info_manager::getInstance().data_length() < 1 ||
           (campaign.current_level() == 0 && campaign.current_stage() == 1);
}

} // namespace

void save_data_manager::init() {
    engine::store::getInstance().add_event_listener(engine::store::COMMIT_FAILED, this,
                                                    &save_data_manager::on_commit_failed);
    // A read that failed ends the sync too.
    hub().add_event_listener(game_enum::EVENT_LOAD_DATA_COMPLETE, this, [this] {
        loading_version_ = NO_VERSION;
        is_announcing_ = false;
    });
    // A registration that never answered must not end a later login's sync.
    hub().add_event_listener(game_enum::EVENT_RE_LOGIN, this, [this] {
        Session::getInstance().remove_event_listeners(this);
        did_sign_in_ = is_announcing_ = false;
    });
    // A play that another device's copy takes back must not stay counted on the server: while the game service is
    // signed in, a report waits until a copy that holds its change is in the cloud.
    hub().add_event_listener(game_enum::EVENT_PLATFORM_LOGIN_COMPLETE, this, [this] {
        if (!is_cloud_in_use_) outbox().hold_reports_for_cloud(false);
        // The version is raised: the login rule now loads the newer copy.
        if (std::exchange(is_announcing_, false)) sync();
    });
    hub().add_event_listener(game_enum::EVENT_PLATFORM_LOGOUT, this, [this] {
        is_cloud_in_use_ = false;
        outbox().hold_reports_for_cloud(false);
    });
}

void save_data_manager::release_reports() {
    outbox().note_cloud_copy_built();
    outbox().release_reports_in_cloud();
}

bool save_data_manager::load_data_from_local() {
    is_local_incomplete_ = false;
    try {
        for (const save_obj_info& item : save_objects())
            if (!item.instance()->load()) is_local_incomplete_ = true;
    } catch (const std::exception&) {
        return false;
    }
    return !save_objects().empty();
}

void save_data_manager::save_data_to_local() {
    for (const save_obj_info& item : save_objects()) item.instance()->save(true);
}

void save_data_manager::on_commit_failed() {
    Session::getInstance().show_error_popup(lang_text(lang_enum::TXT_MB_SHORTAGE));
}

bool save_data_manager::sync(int in_state) {
    if (is_replacing_state_) return true;
    if (in_state == STATE_VERSION_LOAD_AUTO_INCREMENT) {
        is_cloud_in_use_ = true;
        did_sign_in_ = true;
        outbox().hold_reports_for_cloud(true);
    }
    state_version_load_ = in_state == STATE_IDLE ? STATE_VERSION_LOAD_NORMAL : in_state;
    hub().dispatch_event(game_enum::EVENT_LOAD_VERSION);
    return true;
}

void save_data_manager::sync_for_reports() {
    const bool is_in_conflict = popup_manager::getInstance().is_show(popup_enums::POPUP_DUPLICATE);
    if (!is_in_login_stage() && !is_awaiting_cloud_copy() && !is_in_conflict) sync();
}

bool save_data_manager::is_awaiting_cloud_copy() const {
    // The question is the one screen of the login that holds play, from its opening to the end of its fade; one closed
    // without an answer leaves the version asked.
    const bool is_asking = asked_version_ != NO_VERSION && popup_manager::getInstance().is_show_anyting();
    return is_asking || loading_version_ != NO_VERSION;
}

bool save_data_manager::complete_load_version_from_cloud(int in_version) {
    if (state_version_load_ != STATE_VERSION_LOAD_AUTO_INCREMENT) return check_version(in_version);
    auto_increment_version(in_version);
    return true;
}

bool save_data_manager::check_version(int in_cloud_version) {
    return is_in_login_stage() ? check_version_in_login_stage(in_cloud_version)
                               : check_version_in_normal_stage(in_cloud_version);
}

void save_data_manager::save_version_to_cloud(int in_version) {
    hub().dispatch_event(game_enum::EVENT_SAVE_VERSION, in_version);
}

// Every sign-in raises the cloud version, which is how another device learns that it has fallen behind.
void save_data_manager::auto_increment_version(int in_cloud_version) {
    const int raised = engine::to_int(in_cloud_version + 1.0);
    const std::string& recorded_account = player().prev_platform_user_uid();
    // Nobody else has signed in since this device did, so its saves are the newest and their version keeps step.
    const bool keeps_step = in_cloud_version == player().save_version() && !recorded_account.empty() &&
                            recorded_account == player().platform_user_uid() && !player().is_recent_login_offline() &&
                            !is_local_incomplete_;
    const bool catches_up_with_offline_play = raised == player().save_version();
    // That commits before the cloud is written: whenever the program dies, the local copy is not behind.
    if (keeps_step || catches_up_with_offline_play) player().save_version(raised);
    save_version_to_cloud(raised);
}

bool save_data_manager::check_version_in_login_stage(int in_cloud_version) {
    const int local_version = is_user_changed(true) ? 0 : player().save_version();
    if (in_cloud_version <= 1 && local_version < 1) {
        check_reset_data(local_version);
        player().save_version(in_cloud_version);
        release_reports();
        end_login_sync();
        return true;
    }
    if (in_cloud_version > local_version) {
        if (check_show_load_confirm_popup(in_cloud_version)) return true;
        // Logging in again after a conflict signs nobody in, so the version would stay that of the copy loaded, and
        // the device that wrote it would take its own saves, unchanged since, for the newest at its next start and
        // write them over this one's play. The load is announced as a sign-in is.
        if (!did_sign_in_) {
            is_announcing_ = true;
            return sync(STATE_VERSION_LOAD_AUTO_INCREMENT);
        }
        return load_data_internal(in_cloud_version);
    }

    check_reset_data(local_version);
    // The cloud takes this version over, so a reconnection may no longer lower it.
    player().save_version(local_version);
    state_version_load_ = STATE_SAVE_VERSION_IN_LOGIN;
    save_version_to_cloud(local_version);
    return true;
}

bool save_data_manager::check_version_in_normal_stage(int in_cloud_version) {
    if (in_cloud_version <= player().save_version()) return save_data_to_cloud();
    popup_manager::getInstance().show(popup_enums::POPUP_DUPLICATE);
    return false;
}

bool save_data_manager::check_show_load_confirm_popup(int in_cloud_version) {
    if (!enums::is_android() || !player().prev_platform_user_uid().empty() || player().platform_user_uid().empty() ||
        check_exception_save())
        return false;
    asked_version_ = in_cloud_version;
    popup_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_DATA_LOAD, player().platform_user_name()),
        common_popup_btn_data{common_popup::BTN_OK, {this, &save_data_manager::onLoadDataOk}},
        common_popup_btn_data{common_popup::BTN_CANCEL, {this, &save_data_manager::onLoadDataCancel}});
    return true;
}

void save_data_manager::onLoadDataOk() {
    load_data_internal(asked_version_);
    asked_version_ = NO_VERSION;
}

void save_data_manager::onLoadDataCancel() {
    asked_version_ = NO_VERSION;
    hub().dispatch_event(game_enum::EVENT_PLATFORM_LOGOUT);
    end_login_sync();
}

bool save_data_manager::load_data_internal(int in_version) {
    if (in_version < 0) return false;
    loading_version_ = in_version;
    hub().dispatch_event(game_enum::EVENT_LOAD_DATA);
    return true;
}

// The game's own uid survives a change of the game-service account.
void save_data_manager::check_reset_data(int in_version) {
    if (!is_user_changed(true)) return;
    const std::string uid = player().uid();
    const std::string previous_account = player().prev_platform_user_uid();
    reset_player_state();
    player().uid(uid);
    player().save_version(in_version);
    player().prev_platform_user_uid(previous_account);
    player().save_data();
}

void save_data_manager::reset_player_state() {
    is_replacing_state_ = true;
    hub().reset_saved_data(false, false);
    is_replacing_state_ = false;
}

bool save_data_manager::save_data_in_login() {
    state_version_load_ = STATE_SAVE_DATA_IN_LOGIN;
    if (save_data_to_cloud()) return true;
    reset_state_version_load();
    end_login_sync();
    return false;
}

bool save_data_manager::save_data_to_cloud() {
    if (check_exception_save()) {
        // A game that has hardly begun gets no copy to wait for.
        release_reports();
        return false;
    }
    engine::json blob = engine::json::object();
    try {
        for (const save_obj_info& item : save_objects()) {
            blob.set(item.key(), item.instance()->make_info());
            // Once there is a cloud copy every store exists, so that a missing one is known to be lost.
            if (!common_lib::save_data::has_local_store(*item.instance())) item.instance()->save(true);
        }
    } catch (const std::exception&) {
        return false;
    }
    outbox().note_cloud_copy_built();
    hub().dispatch_event(game_enum::EVENT_SAVE_DATA, blob.dump());
    return true;
}

void save_data_manager::complete_save_data_to_cloud() {
    outbox().release_reports_in_cloud();
    // A report made while the copy was being written asked for a sync that the service dropped, and would wait for
    // the next change, and the reads of its count with it: an entrance waiting on one, under the loading circle that
    // takes every touch, would never see that change come.
    if (outbox().holds_reports()) engine::post({this, &save_data_manager::sync_for_reports});
}

// All of this happens within one turn, so the new version commits together with the state that it stands for.
bool save_data_manager::complete_load_data_from_cloud(const std::string& in_blob) {
    const std::string uid = player().uid();
    const std::string previous_account = player().prev_platform_user_uid();
    const int version =
        loading_version_ == NO_VERSION ? player().save_version() : std::exchange(loading_version_, NO_VERSION);
    const bool was_offline = player().is_recent_login_offline();

    const engine::json blob = engine::json::parse(in_blob).value_or(nullptr);
    const bool is_readable = blob.is_object() && blob.size() > 0;
    // With nothing to put in their place, only a real change of account costs the local saves.
    if (is_user_changed(!is_readable)) reset_player_state();
    if (is_readable) {
        // What the saves did since this device last wrote the copy goes, and the server must not count it.
        outbox().drop_reports_not_in_cloud();
        load_data_from_cloud(blob);
    } else {
        player().uid(uid);
        release_reports();
    }
    player().save_version(version);
    player().is_recent_login_offline(was_offline);
    player().prev_platform_user_uid(previous_account);
    if (!is_readable) {
        player().save_data();
        end_login_sync();
        return false;
    }
    // Written at once too when the uid is still to be registered: a registration that never answers would otherwise
    // leave the stores to be rewritten one by one as they change, mixing the two copies.
    save_data_to_local();
    is_local_incomplete_ = false;

    if (!player().is_online_uid())
        make_acccount();
    else
        end_login_sync();
    return true;
}

void save_data_manager::load_data_from_cloud(const engine::json& in_blob) {
    is_replacing_state_ = true;
    try {
        for (const save_obj_info& item : save_objects()) item.instance()->load_using_obj(in_blob[item.key()]);
    } catch (const std::exception&) {
        // The objects before the one that broke keep what they were given, the later ones their own state.
    }
    is_replacing_state_ = false;
}

void save_data_manager::make_acccount() {
    player().check_make_account();
    Session& session = Session::getInstance();
    session.add_event_listener(Session::EVENT_ACCOUNT_REGISTER_COMPLETE, this,
                               &save_data_manager::on_account_registered);
    session.account_register_req();
}

void save_data_manager::on_account_registered() {
    Session& session = Session::getInstance();
    session.remove_event_listeners(this);
    session.login_req(player().uid());
    save_data_to_local();
    end_login_sync();
}

} // namespace packbound::logic::save_data
