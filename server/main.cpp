/*
 * Runs the server as a console program: main checks the command line, then serve starts the server
 * and holds the main thread until SIGINT or SIGTERM arrives. The exit status is 0 after a signal
 * or a request for help, 2 for unusable options and 1 when serving throws a std::exception.
 */
#include "config/settings.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/numbers.h"
#include "engine/runtime/singleton.h"
#include "server/standalone.h"

#include <csignal>
#include <cstdio>

namespace {

constexpr const char* USAGE =
    "Usage: packbound_server --data-dir DIR [--host 127.0.0.1] [--port 8750] [--public-address HOST:PORT]\n"
    "Serves Packbound until it is interrupted. Port 0 takes any free port. The public address is the one that\n"
    "clients are told to use; by default the one it listens on.\n";
constexpr int MAX_PORT = 65535;

void serve(const engine::command_line& in_options, int in_port) {
    // Blocked before the server's threads start, so that only this one receives them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    server::raise_open_file_limit();

    const server::standalone running(in_options.value("data-dir"),
                                     {.crypto_key = packbound::settings::CRYPTO_KEY.value(),
                                      .crypto_iv = packbound::settings::CRYPTO_IV.value(),
                                      .host = in_options.value("host", "127.0.0.1"),
                                      .port = in_port,
                                      .public_address = in_options.value("public-address")});
    std::printf("listening on %s\n", running.address().c_str());
    // Output to a pipe or file is buffered in full, so without the flush a program waiting for the
    // address could see nothing until exit.
    std::fflush(stdout);
    int received = 0;
    // Returning on either signal destroys `running`, so the server ends by its destructor and not
    // by the signal's default action.
    sigwait(&stop_signals, &received);
}

} // namespace

int main(int in_count, char** in_words) {
    const engine::command_line options(in_count, in_words, {"data-dir", "host", "port", "public-address"});
    if (options.wants_help()) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    // The -1 lies outside the accepted 0 to 65535, so it ends in the usage text and status 2.
    const int port = engine::to_int(engine::parse_number(options.value("port", "8750"), -1));
    if (!options.error().empty() || !options.has("data-dir") || port < 0 || port > MAX_PORT) {
        std::fprintf(stderr, "%s%s%s", options.error().c_str(), options.error().empty() ? "" : "\n", USAGE);
        return 2;
    }
    int status = 0;
    try {
        serve(options, port);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "packbound_server: %s\n", error.what());
        status = 1;
    }
    // Reached after success and failure alike, when serve has already destroyed its server.
    engine::tear_down();
    return status;
}
