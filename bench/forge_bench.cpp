#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/scratch_game.h"
#include "game/logic/blacksmith/blacksmith_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"

namespace {

using namespace packbound;
using namespace logic::equipment;

constexpr int ROW_D = 0;

// Tops the bag up with plain pieces that nobody wears, and answers those of them that may be broken down.
std::vector<int> fill_bag(int in_count) {
    auto& bag = info::equipment_info_manager::getInstance();
    std::vector<int> added;
    while (std::ssize(added) < in_count && !bag.is_max())
        added.push_back(bag.add_item_using_data_index(ROW_D, false, false));
    return added;
}

// A hundred pieces broken down at once with the disassembly screen open, until the store has committed: one frame
// of 16 ms at most.
void disassemble_hundred(benchmark::State& in_state) {
    scratch_game game("late");
    game.popup(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    game.run(2);
    for (auto _ : in_state) {
        in_state.PauseTiming();
        const std::vector<int> pieces = fill_bag(100);
        game.run(0.1);
        in_state.ResumeTiming();
        logic::blacksmith::blacksmith_manager::getInstance().disassemble(pieces);
        game.run(1.0 / 60);
    }
}
BENCHMARK(disassemble_hundred)->Unit(benchmark::kMillisecond)->Iterations(10);

// The frames of flings through the stat reset picker over a full bag: 1 ms of CPU a frame on average.
void picker_flings(benchmark::State& in_state) {
    constexpr double FLING_SECONDS = 0.12;
    scratch_game game("late");
    fill_bag(150);
    game.popup(popup_enums::POPUP_BLACKSMITH_STAT_RESET);
    game.run(2);
    game.measure(0.5);
    engine::point from{300, 1100}, to{300, 800};
    drive::frame_cost worst;
    for (auto _ : in_state) {
        game.drag(from, to, FLING_SECONDS);
        const drive::frame_cost cost = game.measure(1);
        in_state.SetIterationTime(cost.cpu_ms_mean / 1000);
        worst.cpu_ms_p99 = std::max(worst.cpu_ms_p99, cost.cpu_ms_p99);
        worst.draw_calls_max = std::max(worst.draw_calls_max, cost.draw_calls_max);
        std::swap(from, to);
    }
    in_state.counters["cpu_ms_p99"] = worst.cpu_ms_p99;
    in_state.counters["draw_calls_max"] = worst.draw_calls_max;
}
BENCHMARK(picker_flings)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

} // namespace
