#pragma once

#include "game/logic/Session.h"
#include "game/stages/login/state/login_state.h"

// The states of the login, in the order of the road. The last one is in state_enter_game.h.
namespace packbound::stages::login {

using login_step = state<stage_login>;

/// Finds out whether the server answers, and whether the device has a network.
class state_network_state_check : public login_step, public engine::singleton<state_network_state_check> {
public:
    void enter(stage_login* in_owner) override;
    void execute(stage_login* in_owner, double in_elapsed_time) override;

private:
    double total_time_ = 0;
    static constexpr double DURATION = 30;
};

/// Starts loading the sounds.
class state_resource_load : public login_step, public engine::singleton<state_resource_load> {
public:
    void enter(stage_login* in_owner) override;
};

/// Asks for the game servers' addresses.
class state_server_ip_get : public login_step, public engine::singleton<state_server_ip_get> {
public:
    void enter(stage_login* in_owner) override;
    void execute(stage_login* in_owner, double in_elapsed_time) override;

private:
    double total_time_ = 0;
    static constexpr double DURATION = 30;
};

/// Asks for the newest version. Running out of time here does not by itself end online play.
class state_server_maintenance_check : public login_step, public engine::singleton<state_server_maintenance_check> {
public:
    void enter(stage_login* in_owner) override;
    void execute(stage_login* in_owner, double in_elapsed_time) override;

private:
    double total_time_ = 0;
    static constexpr double DURATION = 60;
};

/// Loads the tables.
class state_data_load : public login_step, public engine::singleton<state_data_load> {
public:
    void enter(stage_login* in_owner) override;
};

/// Loads the saves.
class state_save_data_load : public login_step, public engine::singleton<state_save_data_load> {
public:
    void enter(stage_login* in_owner) override;
};

/// Gives the player a uid, and has the server register one that was made offline.
class state_account_make : public login_step, public engine::singleton<state_account_make> {
public:
    void enter(stage_login* in_owner) override;
    void execute(stage_login* in_owner, double in_elapsed_time) override;

private:
    double total_time_ = 0;
    static constexpr double DURATION = 30;
};

/// Starts the native extensions.
class state_ane_init : public login_state, public engine::singleton<state_ane_init> {
public:
    state_ane_init() : login_state("state_ane_init", loading_gauge::LEVEL_ANE_INIT) {}

private:
    void begin() override;
};

/// Logs in to the game server.
class state_server_login : public request_state, public engine::singleton<state_server_login> {
public:
    static constexpr double DURATION = 60;

    state_server_login()
        : request_state("state_server_login", loading_gauge::LEVEL_SERVER_LOGIN, DURATION,
                        logic::Session::EVENT_SERVER_LOGIN_COMPLETE) {}

private:
    void begin() override;
};

/// Loads the atlas that all screens share.
class state_atlas_load : public login_state, public engine::singleton<state_atlas_load> {
public:
    state_atlas_load() : login_state("state_atlas_load", loading_gauge::LEVEL_ATLAS_LOAD) {}

private:
    void begin() override;
};

/// Signs in to the game service.
class state_platform_login : public waiting_state, public engine::singleton<state_platform_login> {
public:
    static constexpr double DURATION = 300;

    state_platform_login() : waiting_state("state_platform_login", std::nullopt, DURATION) {}

private:
    void begin() override;
    void time_out() override;
};

/// Compares the saves with their cloud copy.
class state_sync_check : public waiting_state, public engine::singleton<state_sync_check> {
public:
    static constexpr double DURATION = 100;

    state_sync_check() : waiting_state("state_sync_check", loading_gauge::LEVEL_SYNC, DURATION) {}

    void execute(stage_login* in_owner, double in_elapsed_time) override;

private:
    void begin() override;
    void time_out() override;
};

/// Closes the exchange with the server; it never waits.
class state_basic_info_send : public login_state, public engine::singleton<state_basic_info_send> {
public:
    state_basic_info_send() : login_state("state_basic_info_send", loading_gauge::LEVEL_BASIC_INFO_PACKET_GET) {}

private:
    void begin() override;
};

} // namespace packbound::stages::login
