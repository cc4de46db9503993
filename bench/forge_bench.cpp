#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/frame_counters.h"
#include "bench/scratch_game.h"
#include "game/logic/blacksmith/blacksmith_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"

namespace {

using namespace packbound;
using namespace logic::equipment;

constexpr int ROW_D = 0;

// Tops the bag up with plain pieces that nobody wears, and answers those of them that may be broken down.
std::vector<int> fill_bag(int in_count) {
    auto& bag = info::equipment_info_manager::getInstance();
    std::vector<int> added;
    while (std::ssize(added) < in_count && !logic::stat_obj::stat_obj_manager::getInstance().is_inventory_max())
        added.push_back(bag.add_item_using_data_index(ROW_D, -1, 0, false, false));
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
    scratch_game game("late");
    fill_bag(150);
    game.popup(popup_enums::POPUP_BLACKSMITH_STAT_RESET);
    game.run(2);
    game.measure(0.5);
    const engine::point from{300, 1100}, to{300, 800};
    measure_flings(in_state, game, from, to);
}
BENCHMARK(picker_flings)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

} // namespace
