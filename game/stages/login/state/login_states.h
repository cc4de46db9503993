#pragma once

#include "game/logic/Session.h"
#include "game/stages/login/state/login_state.h"

// The states of the login, in the order of the road. The last one is in state_enter_game.h.
namespace packbound::stages::login {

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
class state_ane_init : public login_step, public engine::singleton<state_ane_init> {
public:
    void enter(stage_login* in_owner) override;
};

/// Logs in to the game server.
class state_server_login : public login_step, public engine::singleton<state_server_login> {
public:
    void enter(stage_login* in_owner) override;
    void execute(stage_login* in_owner, double in_elapsed_time) override;

private:
    double total_time_ = 0;
    static constexpr double DURATION = 60;
};

/// Loads the atlas that all screens share.
class state_atlas_load : public login_step, public engine::singleton<state_atlas_load> {
public:
    void enter(stage_login* in_owner) override;
};

/// Signs in to the game service.
class state_platform_login : public login_step, public engine::singleton<state_platform_login> {
public:
    void enter(stage_login* in_owner) override;
    void execute(stage_login* in_owner, double in_elapsed_time) override;

private:
    double total_time_ = 0;
    static constexpr double DURATION = 300;
};

/// Compares the saves with their cloud copy.
class state_sync_check : public login_step, public engine::singleton<state_sync_check> {
public:
    void enter(stage_login* in_owner) override;
    void execute(stage_login* in_owner, double in_elapsed_time) override;

private:
    double total_time_ = 0;
    static constexpr double DURATION = 100;
};

/// Closes the exchange with the server; it never waits.
class state_basic_info_send : public login_step, public engine::singleton<state_basic_info_send> {
public:
    void enter(stage_login* in_owner) override;
};

} // namespace packbound::stages::login
