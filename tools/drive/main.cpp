// Runs the game without a window, on the virtual clock: one command a line in, one line of JSON out.

#include "engine/runtime/command_line.h"
#include "engine/runtime/numbers.h"
#include "tools/drive/commands.h"

#include <iostream>

namespace {

constexpr const char* USAGE =
    R"(packbound_drive --data-dir DIR [--seed N] [--screen 768x1365] [--lang en|ja|zh-TW|zh-CN]
                [--now UNIX_SECONDS] [--server local|off|HOST:PORT] [--profile early|mid|late]
Reads one command a line and answers each with one line of JSON. docs/driver.md lists the commands.
)";

// Returns the exit code as well, so that main can report and leave in one statement.
int fail(const std::string& in_message) {
    std::cerr << "packbound_drive: " << in_message << '\n';
    return 1;
}

// A word missing from the command line falls back to the value already in options, except the
// seed, which becomes 1.
int drive(const engine::command_line& in_words, engine::screen_size in_screen) {
    packbound::drive::options options{.data_dir = in_words.value("data-dir")};
    options.seed = engine::to_int64(engine::parse_number(in_words.value("seed"), 1));
    options.now = engine::parse_number(in_words.value("now"), options.now);
    options.server = in_words.value("server", options.server);
    options.profile = in_words.value("profile");
    options.device.language = in_words.value("lang", options.device.language);
    options.device.screen_width = in_screen.width;
    options.device.screen_height = in_screen.height;

    packbound::drive::driver game(options);
    // Ends at the end of the input or after "quit", which is still run and answered first.
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl flushes each answer, so a program waiting at the other end of a pipe gets it
        // before it sends the next command.
        std::cout << packbound::drive::run_command(game, line).dump() << std::endl;
        if (line == "quit") break;
    }
    return 0;
}

} // namespace

int main(int in_count, char** in_words) {
    const engine::command_line words(in_count, in_words,
                                     {"data-dir", "seed", "screen", "lang", "now", "server", "profile"});
    if (!words.error().empty()) return fail(words.error());
    // Gives exit code 0 if the text was written and 1 if the stream failed. Checked before
    // --data-dir, so help can be asked for alone.
    if (words.wants_help()) return !(std::cout << USAGE);
    if (!words.has("data-dir")) return fail("--data-dir is needed");
    const auto screen = engine::parse_screen_size(words.value("screen", "768x1365"));
    if (!screen) return fail("--screen takes a portrait size such as 768x1365");
    // Covers the building of the driver too. The message goes to stderr, which keeps it out of the
    // JSON.
    try {
        return drive(words, *screen);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
