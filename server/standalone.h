#pragma once

#include <string>

#include "engine/runtime/data_folder.h"
#include "server/game_server.h"

namespace server {

/// `packbound_server`: the game server on a data folder of its own, which it holds as the game holds its own.
class standalone {
public:
    /// Takes the folder, making it if need be, and serves from its server.db. Throws std::runtime_error, with words
    /// for the operator, when the folder is in use or the server cannot start.
    standalone(const std::string& in_folder, server_options in_options);

    const std::string& address() const { return server_.address(); }

private:
    engine::data_folder folder_;
    game_server server_;
};

} // namespace server
