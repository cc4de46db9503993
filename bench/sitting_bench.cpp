// What a whole sitting costs: starting up, and stage after stage.

#include "bench/scratch_game.h"
#include "engine/vexel/texture.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/game/game_events.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"

#include <benchmark/benchmark.h>

namespace packbound {
namespace {

// From the program's start to the hub's first drawn frame, on all threads. It must cost under 1 s of CPU.
void start_to_hub(benchmark::State& in_state) {
    scratch_game game("late");
    for (auto _ : in_state) {
        game.restart();
        game.run_until([&] { return game.state().stage == stage_enum::ID_WORLD && !game.state().loading; }, 60);
        game.measure(0);
    }
}
BENCHMARK(start_to_hub)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);

// Plays normal 1 to 100 twice without leaving the field, drawing a frame every second, and compares the two rounds'
// ends. Run it alone, since the other benchmarks leave memory behind.
void two_hundred_stages(benchmark::State& in_state) {
    scratch_game game("late");
    logic::game::save_data::getInstance().game_speed_type(game_enum::GAME_SPEED_TYPE_3X);
    game.battle(0, 1);
    double peak = 0;
    for (auto _ : in_state) {
        for (int played = 1; played <= 200; ++played) {
            for (int second = 0; !game.run_until([&] { return game.state().shows(popup_enums::POPUP_RESULT); }, 1);
                 ++second) {
                if (second > 600) return in_state.SkipWithError("a stage did not end");
                game.measure(0);
                peak = std::max(peak, resident_megabytes());
            }
            if (played % 100 == 0) {
                const std::string round = "_at_" + std::to_string(played);
                in_state.counters["nodes" + round] = engine::display_object::live_count();
                in_state.counters["texture_mb" + round] = static_cast<double>(engine::texture::live_bytes()) / 1e6;
                in_state.counters["resident_mb" + round] = resident_megabytes();
            }
            popup_manager::getInstance().hide_all();
            logic::stage_data::stage_data_manager::getInstance().set_current_stage_using_level(0, played % 100 + 1,
                                                                                               false);
            game_manager::getInstance().dispatch_event(game_enum::EVENT_NEXT_STAGE);
        }
    }
    in_state.counters["resident_mb_peak"] = peak;
}
BENCHMARK(two_hundred_stages)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace packbound
