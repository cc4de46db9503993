#pragma once

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

#include <string>

namespace packbound::logic::save_data {

/// Loads all save objects at start-up, and keeps them and their one cloud copy in step. It reaches the game service
/// through events on the hub, and the service's handler calls back with the answers.
class save_data_manager : public engine::object, public engine::singleton<save_data_manager> {
public:
    static constexpr int STATE_VERSION_LOAD_AUTO_INCREMENT = 0;
    static constexpr int STATE_VERSION_LOAD_NORMAL = 1;
    static constexpr int STATE_SAVE_VERSION_IN_LOGIN = 2;
    static constexpr int STATE_SAVE_DATA_IN_LOGIN = 3;

    /// Asks for the cloud copy to be brought up to date. Call it after every lasting change; it returns at once.
    bool sync(int in_state = STATE_IDLE);

    // The answers of the game service.
    bool complete_load_version_from_cloud(int in_version);
    bool complete_load_data_from_cloud(const std::string& in_blob);
    bool save_data_in_login();

    bool load_data_from_local();

    void reset_state_version_load() { state_version_load_ = STATE_IDLE; }
    int state_version_load() const { return state_version_load_; }

    /// Asks for a cloud copy that holds the reports waiting for one, unless the moment is wrong for a sync.
    void sync_for_reports();
    /// The cloud copy may be about to replace the saves: it is being read, or the player is being asked about it.
    bool is_awaiting_cloud_copy() const;
    /// The cloud copy built last has been written.
    void complete_save_data_to_cloud();

protected:
    void init() override;

private:
    /// Idle: no sync waits for the service.
    static constexpr int STATE_IDLE = -1;
    static constexpr int NO_VERSION = -1;

    void auto_increment_version(int in_cloud_version);
    /// Reads a cloud version by the rule of the stage the game is in.
    bool check_version(int in_cloud_version);
    void save_version_to_cloud(int in_version);
    bool check_version_in_login_stage(int in_cloud_version);
    bool check_version_in_normal_stage(int in_cloud_version);
    bool check_show_load_confirm_popup(int in_cloud_version);
    void onLoadDataOk();
    void onLoadDataCancel();
    bool load_data_internal(int in_version);
    void check_reset_data(int in_version);
    void reset_player_state();
    bool save_data_to_cloud();
    void load_data_from_cloud(const engine::json& in_blob);
    /// Writes every save object, also before the start-up load has finished.
    void save_data_to_local();
    void make_acccount();
    void on_account_registered();
    void on_commit_failed();
    /// The saves stand as they are, with no copy to wait for: every report that waits goes.
    void release_reports();

    int state_version_load_ = STATE_IDLE;
    /// The cloud version about which the player is being asked.
    int asked_version_ = NO_VERSION;
    /// The version of the cloud copy that is being read.
    int loading_version_ = NO_VERSION;
    /// A local store was missing or unreadable at start-up, so the cloud copy may hold more than the device does.
    bool is_local_incomplete_ = false;
    /// The whole state is being replaced; the syncs that managers ask for meanwhile would derail the running one.
    bool is_replacing_state_ = false;
    /// The game service signed in during this run, so its cloud copy may give way to another device's.
    bool is_cloud_in_use_ = false;
    /// The game service signed in during this pass through the login road, which raised the cloud version.
    bool did_sign_in_ = false;
    /// The cloud version is being raised before the newer copy is loaded.
    bool is_announcing_ = false;
};

} // namespace packbound::logic::save_data

namespace packbound {

/// Asks for the cloud copy to follow a lasting change.
inline void sync_saves() { logic::save_data::save_data_manager::getInstance().sync(); }

} // namespace packbound
