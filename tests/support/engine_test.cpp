/*
 * Runs a test on a freshly torn down and restarted engine with a temporary folder, then compares
 * the live objects after the last teardown with the number before the start.
 */
#include "tests/support/engine_test.h"

#include "engine/runtime/host.h"
#include "engine/vexel/container.h"
#include "engine/vexel/image.h"

#include <cstdlib>
#include <filesystem>

engine_test::engine_test() : data_dir(std::filesystem::temp_directory_path() / "packbound-test-XXXXXX") {
    if (!mkdtemp(data_dir.data())) ADD_FAILURE() << "cannot make " << data_dir;
    engine::tear_down();
    // Counted after the teardown, so that objects released by it do not enter the number to match.
    objects_before_ = engine::object::live_count();
    start_engine(START_TIME);
}

engine_test::~engine_test() {
    engine::tear_down();
    EXPECT_EQ(engine::object::live_count(), objects_before_) << "objects own each other in a ring";
    std::filesystem::remove_all(data_dir);
}

void engine_test::restart_engine() {
    // Read before the teardown and turned from milliseconds into seconds, the unit start_engine
    // takes: 5000 becomes 5.
    const double now = engine::loop::getInstance().wall_clock_ms() / 1000;
    engine::tear_down();
    start_engine(now);
}

void engine_test::start_engine(double in_unix_seconds) {
    engine::loop::getInstance().use_virtual_clock(in_unix_seconds);
    engine::host::getInstance().data_dir = data_dir;
}

engine::object* engine_test::owner() { return &engine::instance<engine::object>(); }

engine::texture* shown_texture(const engine::container* in_holder) {
    const auto* const img =
        in_holder->num_children() > 0 ? dynamic_cast<const engine::image*>(in_holder->child_at(0)) : nullptr;
    return img && img->visible() ? img->get_texture() : nullptr;
}
