/*
 * Brings the real game up on a stage of the test's own and touches it as a player would. Starting
 * it makes the stage, starts the kernel without its login, hands the tables to their registered
 * readers, and then loads the saves and the atlas, in that order. Touches come in logical units
 * and are scaled to screen pixels, while find_shown answers in pixels, so press divides by the
 * ratio before it taps.
 */
#include "tests/support/game_test.h"

#include "engine/runtime/numbers.h"
#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/data/table_reader.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/common_lib/registry.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/main.h"
#include "game/sound/sound_manager.h"
#include "tests/support/kernel_probe.h"

using namespace packbound;

namespace {

engine::point in_pixels(double in_x, double in_y) {
    return {in_x * enums::RESOLUTION_RATIO(), in_y * enums::RESOLUTION_RATIO()};
}

// Parsing is most of a start, so the tests of one run share it.
const engine::json& table(std::string_view in_name) {
    static std::map<std::string_view, engine::json> parsed;
    // A document that cannot be decoded is kept as a default json, so later starts do not try it
    // again.
    if (!parsed.contains(in_name)) parsed[in_name] = decode_document(in_name).value_or(engine::json());
    return parsed[in_name];
}

} // namespace

game_test::~game_test() { screen.reset(); }

void game_test::start() {
    // SetUp runs after the constructors, so a device that a derived fixture changed is already in
    // place here.
    engine::host::getInstance().profile = device;
    screen = engine::make<engine::stage>(device.screen_width, device.screen_height);
    start_game(screen);
    // The stages are registered by now and the kernel starts in the turn below, so the login has
    // to go between the two.
    kernel_probe::leave_out_login();
    turn(); // the fonts are in, and the kernel starts

    game_manager& game = game_manager::getInstance();
    sound_manager::getInstance().load();
    for (const auto& [name, reader] : registry::getInstance().tables) reader->load_document(table(name));
    game.set_state_data_load_complete();
    game.load_saved_data();
    game.atlas_loading();
    run(0.3); // until the loading circle has gone
}

void game_test::restart_game() {
    turn();
    screen.reset();
    restart_engine();
    start();
}

void game_test::tap(double in_x, double in_y) {
    screen->press(in_pixels(in_x, in_y));
    turn();
    screen->release(in_pixels(in_x, in_y));
    turn();
}

void game_test::drag(engine::point in_from, engine::point in_to, double in_seconds) {
    // Even a drag of 0 seconds takes one step, so the division below holds and the finger still
    // reaches in_to.
    const int steps = std::max(1, engine::to_int(engine::round(in_seconds * engine::FRAME_RATE)));
    screen->press(in_pixels(in_from.x, in_from.y));
    for (int step = 1; step <= steps; ++step) {
        turn();
        // Going from x 100 to 200 in 4 steps, the finger moves to 125, 150, 175 and 200.
        screen->move(in_pixels(in_from.x + (in_to.x - in_from.x) * step / steps,
                               in_from.y + (in_to.y - in_from.y) * step / steps));
    }
    // Unlike tap, no frame runs after the release, so the caller must run one to see what it sets
    // off.
    screen->release(in_pixels(in_to.x, in_to.y));
}

std::optional<engine::rect> game_test::find_shown(std::string_view in_text_or_frame) {
    std::optional<engine::rect> box;
    for (const engine::shown_node& shown : screen->shown_nodes()) {
        // Each match replaces the one before, so the last one listed wins.
        if (shown.description.text == in_text_or_frame || shown.description.name == in_text_or_frame) box = shown.box;
    }
    return box;
}

bool game_test::press(std::string_view in_text_or_frame) {
    const std::optional<engine::rect> box = find_shown(in_text_or_frame);
    if (box) tap(box->center().x / enums::RESOLUTION_RATIO(), box->center().y / enums::RESOLUTION_RATIO());
    return box.has_value();
}

bool game_test::shows(std::string_view in_text_or_frame) { return find_shown(in_text_or_frame).has_value(); }

void game_test::press_back_key() { engine::host::getInstance().dispatch_event(engine::host::BACK_KEY); }

engine::ref<engine::texture_atlas> game_test::loaded_atlas(const std::string& in_base) {
    engine::ref<engine::texture_atlas> atlas;
    // The callback fills atlas while the frames below run; one that has not arrived within that
    // second is answered as null.
    packbound::load_atlas(atlas_paths::of(in_base),
                          {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
    run(1);
    return atlas;
}
