#pragma once

#include "engine/runtime/loop.h"

#include <gtest/gtest.h>
#include <string>

namespace engine {
class container;
class texture;
} // namespace engine

// Long runs are played in full only where they are quick.
#ifdef NDEBUG
inline constexpr bool IS_OPTIMISED = true;
#else
inline constexpr bool IS_OPTIMISED = false;
#endif

// A fresh engine on the virtual clock, with an empty data folder of its own. It fails a test that leaks an object.
class engine_test : public ::testing::Test {
protected:
    // A Monday noon, UTC.
    static constexpr double START_TIME = 1767614400;

    engine_test();
    ~engine_test() override;

    // Tears everything down and starts again on the same data folder, with the wall clock going on.
    void restart_engine();
    // Runs that many seconds of frames.
    static void run(double in_seconds) { engine::loop::getInstance().run_for(in_seconds); }
    static void turn() { engine::loop::getInstance().turn(); }
    // Owns the test's own callbacks: `{owner(), [&] { ++calls; }}`.
    static engine::object* owner();

    std::string data_dir;

private:
    void start_engine(double in_unix_seconds);

    int objects_before_;
};

// The texture that a picture widget shows through its bottom image; null while it shows none.
engine::texture* shown_texture(const engine::container* in_holder);
