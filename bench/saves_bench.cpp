#include "bench/scratch_game.h"
#include "engine/runtime/loop.h"
#include "game/logic/user/user_data.h"

#include <benchmark/benchmark.h>

namespace {

// One frame in which gold changes 100 times, with its commit. It must cost under 5 ms.
void hundred_currency_changes(benchmark::State& in_state) {
    scratch_game game("mid");
    for (auto _ : in_state) {
        for (int change = 0; change < 100; ++change)
            packbound::logic::user::user_data::getInstance().gold_add(1, "bench");
        game.run(engine::FRAME_SECONDS);
        // Lets the cloud sync end, so that every frame starts a new one.
        in_state.PauseTiming();
        game.run(0.5);
        in_state.ResumeTiming();
    }
}
BENCHMARK(hundred_currency_changes)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
