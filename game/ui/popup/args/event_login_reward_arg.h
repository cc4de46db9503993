#pragma once

namespace packbound {

/// It takes nothing.
struct event_login_reward_arg {};

} // namespace packbound
