#pragma once

#include "game/common_lib/state/state_machine.h"
#include "game/stages/login/loading_gauge.h"

#include <optional>

namespace packbound::stages::login {

class stage_login;

/// What every step does first on entering: it sets the gauge's level, if it names one, and tells its name in debug
/// builds.
void report_enter(const char* in_name, std::optional<loading_gauge::level> in_level);
/// Whether the game server may be asked: it is in use and the device has a network.
bool is_online();
/// Ends a step that waits for the session, with the session's event.
void finish(const engine::event<>& in_end);
/// Goes offline, then ends the step.
void finish_offline(const engine::event<>& in_end);

/// One step of the login: it sets the gauge's level and begins its work.
class login_state : public state<stage_login> {
public:
    void enter(stage_login* in_owner) override;

protected:
    /// With no level the gauge keeps the one it has.
    login_state(const char* in_name, std::optional<loading_gauge::level> in_level) : name_(in_name), level_(in_level) {}

    /// May end the state before it returns.
    virtual void begin() = 0;

private:
    const char* name_;
    std::optional<loading_gauge::level> level_;
};

/// A step that waits for the outside world, but not for ever.
class waiting_state : public login_state {
public:
    void enter(stage_login* in_owner) override;
    void execute(stage_login* in_owner, double in_elapsed_time) override;

protected:
    waiting_state(const char* in_name, std::optional<loading_gauge::level> in_level, double in_limit_sec)
        : login_state(in_name, in_level), limit_sec_(in_limit_sec) {}

    /// Moves the login on without the answer.
    virtual void time_out() = 0;

private:
    double limit_sec_;
    double total_time_ = 0;
};

/// A step that waits for the game server, and ends on an event of the session.
class request_state : public waiting_state {
protected:
    request_state(const char* in_name, loading_gauge::level in_level, double in_limit_sec,
                  const engine::event<>& in_end)
        : waiting_state(in_name, in_level, in_limit_sec), end_(in_end) {}

    void finish() const;
    /// Goes offline, and on.
    void time_out() override;

private:
    engine::event<> end_;
};

} // namespace packbound::stages::login
