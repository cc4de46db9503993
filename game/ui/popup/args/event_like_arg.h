#pragma once

namespace packbound {

/// It takes nothing.
struct event_like_arg {};

} // namespace packbound
