#pragma once

#include "engine/runtime/setting.h"

// Every setting of the game and its server, with its default. Each can be set as PACKBOUND_<NAME> in the environment.
// No default names an outside host.
namespace packbound::settings {

// HOST:PORT of the game server. Left empty, the game starts its own on a loopback port.
inline constexpr engine::setting SERVER_HOST{"server_host", ""};

} // namespace packbound::settings
