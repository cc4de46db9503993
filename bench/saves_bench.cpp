#include "game/logic/user/user_data.h"
#include "tools/drive/driver.h"

#include "engine/runtime/loop.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

// One frame in which gold changes 100 times, with its commit. It must cost under 5 ms.
void hundred_currency_changes(benchmark::State& in_state) {
    std::string folder = std::filesystem::temp_directory_path() / "packbound-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return in_state.SkipWithError("cannot make a data folder");
    {
        packbound::drive::driver game({.data_dir = folder, .profile = "mid"});
        if (!game.log_in()) in_state.SkipWithError("the login did not end");
        for (auto _ : in_state) {
            for (int change = 0; change < 100; ++change) packbound::logic::user::user_data::getInstance().gold_add(1, "bench");
            game.run(engine::FRAME_SECONDS);
            // Lets the cloud sync end, so that every frame starts a new one.
            in_state.PauseTiming();
            game.run(0.5);
            in_state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(hundred_currency_changes)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
