#pragma once

#include <functional>
#include <memory>
#include <string>

namespace server {

struct server_options {
    /// The SQLite file that holds accounts and counters.
    std::string database_path;
    /// The cipher pair shared with the game, 16 characters each.
    std::string crypto_key;
    std::string crypto_iv;
    /// Milliseconds since 1970 UTC; the system's clock when empty. Called on the server's threads.
    std::function<double()> clock = {};
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// The host:port told to clients that ask for the server's address; the one it listens on when empty.
    std::string public_address = {};
    /// The newest version of the game, as told to the version check.
    std::string version = "1.1.0";
    /// The connections held at once; 0 for as many as the open-file limit leaves room for. One address holds a
    /// sixteenth of them at most.
    unsigned max_connections = 0;
};

/// Raises the process's limit of open files to the most the system allows, since a server holds one a connection.
void raise_open_file_limit();

/// The game server: answers the game's HTTP requests (docs/protocol.md) on threads of its own until it is destroyed.
class game_server {
public:
    /// Opens the database and listens. Throws std::runtime_error when either fails.
    explicit game_server(server_options in_options);
    ~game_server();

    /// "host:port", as the game's `server_host` setting takes it.
    const std::string& address() const;

private:
    struct implementation;
    std::unique_ptr<implementation> implementation_;
};

} // namespace server
