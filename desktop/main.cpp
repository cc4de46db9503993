// The game as a desktop program: one window, one data folder and, unless a host is set, its own server.

#include "game/main.h"
#include "config/settings.h"
#include "engine/device/rewarded_video.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/data_folder.h"
#include "engine/runtime/files.h"
#include "engine/runtime/host.h"
#include "engine/runtime/locale.h"
#include "engine/runtime/log.h"
#include "engine/runtime/loop.h"
#include "engine/runtime/random.h"
#include "engine/vexel/stage.h"
#include "engine/vexel/window/window.h"
#include "server/game_server.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace packbound {
namespace {

// The screen size quoted here repeats the fallback in main, so change the two together.
constexpr const char* USAGE = R"(Packbound: a hero and a pack of pets against waves of monsters.

  --data-dir DIR          where saves live (default: $XDG_DATA_HOME/packbound)
  --screen WIDTHxHEIGHT   the portrait screen to play on (default: 1080x1920); the window keeps its shape
  --help                  this text

The mouse is your finger, and Escape goes back.
)";

// Out of focus nothing is drawn, and timers, fades and requests need only a few turns a second.
constexpr double IDLE_TURN_SECONDS = 0.1;

// Returns 1, which play and main hand on as the exit status of the process, so a caller can log
// and leave in one statement.
int fail(const std::string& in_message) {
    engine::log("Packbound cannot start. " + in_message);
    return 1;
}

// Without its server the game still plays, offline.
std::unique_ptr<server::game_server> start_own_server() {
    // With a host already set, the game talks to that server, and null here only means that there
    // is nothing of our own to keep alive.
    if (!settings::SERVER_HOST.value().empty()) return nullptr;
    try {
        auto started = std::make_unique<server::game_server>(server::server_options{
            engine::data_path("server.db"), settings::CRYPTO_KEY.value(), settings::CRYPTO_IV.value()});
        // The address is stored only after the constructor has succeeded. A throw there leaves
        // SERVER_HOST empty, which is the offline case.
        settings::SERVER_HOST.set(started->address());
        return started;
    } catch (const std::exception& error) {
        engine::log(std::string("The local server did not start, so the game plays offline: ") + error.what());
        return nullptr;
    }
}

void pass_on(engine::window_notice in_notice) {
    engine::host& host = engine::host::getInstance();
    switch (in_notice) {
    // The key goes through the device layer instead of straight to the host, because a playing
    // advert swallows it.
    case engine::window_notice::back_key: return engine::device::press_back_key();
    case engine::window_notice::activate: return host.dispatch_event(engine::host::ACTIVATE);
    case engine::window_notice::deactivate: return host.dispatch_event(engine::host::DEACTIVATE);
    case engine::window_notice::quit:
        // A phone always deactivates an application before it closes it, and the game saves on that notice.
        host.dispatch_event(engine::host::DEACTIVATE);
        return host.exit();
    }
}

// Each turn handles the window's notices first, then runs the engine loop, then shows the result,
// so input takes effect in the picture of the same turn.
void run(engine::window& in_window, engine::stage& in_stage) {
    using clock = std::chrono::steady_clock;
    using seconds = std::chrono::duration<double>;
    clock::time_point last_turn = clock::now();
    // last_turn measures how much time has passed, while next_turn is the schedule to sleep by.
    // They start equal but drift apart once a turn runs late.
    clock::time_point next_turn = last_turn;
    while (!engine::host::getInstance().exit_requested()) {
        for (const engine::window_notice notice : in_window.poll(in_stage)) pass_on(notice);
        const clock::time_point now = clock::now();
        // The exchange yields the previous turn's start and stores this one's in a single step.
        // Starts at 9.98 s and 10.00 s pass 0.02 to the loop.
        engine::loop::getInstance().turn(seconds(now - std::exchange(last_turn, now)).count());
        in_window.present(in_stage);

        const seconds pace(in_stage.is_started() ? engine::FRAME_SECONDS : IDLE_TURN_SECONDS);
        // Counting from the last deadline keeps the work of a turn from stretching the pace: at
        // 0.1 s, a turn due at 5.00 that ends at 5.03 is followed by one at 5.10. If it ends at
        // 5.25, the deadline becomes 5.25, so missed turns are not made up in a burst.
        next_turn = std::max(next_turn + std::chrono::duration_cast<clock::duration>(pace), clock::now());
        std::this_thread::sleep_until(next_turn);
    }
}

int play(const engine::command_line& in_options, engine::screen_size in_screen) {
    engine::host& host = engine::host::getInstance();
    // The host's folder and profile are filled in first, since data_path and the device classes
    // look them up there.
    host.data_dir = in_options.value("data-dir", engine::data_folder::default_path("packbound"));
    host.profile.language = engine::preferred_language();
    host.profile.screen_width = in_screen.width;
    host.profile.screen_height = in_screen.height;

    const engine::data_folder folder(host.data_dir);
    if (!folder.error().empty()) return fail(folder.error());
    const std::optional<std::string> icon = engine::read_file(engine::asset_path("images/app/icon.png"));
    if (!icon) return fail("Its baked content is missing from " + host.asset_dir + "; scripts/play makes it.");
    std::string error;
    const auto window = engine::window::open({"Packbound", *icon, in_screen.width, in_screen.height}, error);
    if (!window) return fail(error);

    engine::seed_random(std::random_device()());
    engine::open_audio();
    // This has to come before start_game, so that the server's address is in the settings when the
    // game begins. The pointer keeps the server alive until play returns.
    const auto own_server = start_own_server();
    engine::ref<engine::stage> stage = engine::make<engine::stage>(in_screen.width, in_screen.height);
    start_game(stage);
    run(*window, *stage);

    // The stage goes first, while the engine and the audio still work. The server and the window
    // are locals, so they are destroyed only after these three calls.
    stage.dispose_and_reset();
    engine::tear_down();
    engine::close_audio();
    return 0;
}

} // namespace
} // namespace packbound

int main(int in_count, char** in_words) {
    const engine::command_line options(in_count, in_words, {"data-dir", "screen"});
    if (!options.error().empty()) return packbound::fail(options.error() + " (try --help)");
    // fputs returns a negative number on failure, so the comparison gives exit status 0 when the
    // text was written and 1 when it was not.
    if (options.wants_help()) return std::fputs(packbound::USAGE, stdout) < 0;
    const auto screen = engine::parse_screen_size(options.value("screen", "1080x1920"));
    if (!screen) return packbound::fail("--screen takes a portrait size such as 1080x1920");
    return packbound::play(options, *screen);
}
