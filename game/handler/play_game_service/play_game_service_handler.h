#pragma once

#include "game/com/orvel/playgameservice/extensionplaygameservice.h"

namespace packbound::handler {

class ane_handler_abstract;

namespace play_game_service {

/// Joins the game to the device's game service: it signs in, moves the two cloud files for the cloud sync, one
/// operation at a time, and passes scores and achievements on.
class play_game_service_handler : public engine::object {
public:
    explicit play_game_service_handler(ane_handler_abstract* in_owner);

    bool is_enable_cloud() const { return cloud_state_ == CLOUD_STATE_IDLE; }

protected:
    void init() override;

private:
    using service = com::orvel::playgameservice::extensionplaygameservice;

    /// How often a sign-in that the player stopped is tried again.
    static constexpr int LOGIN_TRY_COUNT = 0;

    enum login_state { LOGIN_STATE_NONE, LOGIN_STATE_OK, LOGIN_STATE_FAIL, LOGIN_STATE_ING };
    enum cloud_state {
        CLOUD_STATE_IDLE,
        CLOUD_STATE_SAVING_VERIOSN,
        CLOUD_STATE_SAVING_DATA,
        CLOUD_STATE_LOADING_VERSION,
        CLOUD_STATE_LOADING_DATA
    };

    void listen_to_game();
    void listen_to_records();
    bool is_signed_in() const;

    void on_platform_login();
    void send_login();
    void on_login_ans(const std::string& in_code, const std::string& in_level);
    void fail_login();
    void on_re_login();

    void load(cloud_state in_state, const char* in_file);
    void save(cloud_state in_state, const char* in_file, const std::string& in_content);
    void finish_cloud_operation();
    void on_save_ans();
    void on_load_ans(const std::string& in_code, const std::string& in_level);
    void on_error();

    login_state login_state_ = LOGIN_STATE_NONE;
    cloud_state cloud_state_ = CLOUD_STATE_IDLE;
    int login_fail_count_ = 0;
    engine::ref<service> ane_;
    engine::weak<ane_handler_abstract> owner_;
    /// Its subscriptions are made.
    bool did_add_event_ = false;
};

} // namespace play_game_service
} // namespace packbound::handler
