#include "bench/frame_counters.h"
#include "bench/scratch_game.h"
#include "engine/vexel/texture.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/unit.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/side_mode.h"

#include <benchmark/benchmark.h>

namespace {

using namespace packbound;

constexpr int HARDEST_DUNGEON = 5;
constexpr int BOSS_ACT = 5;
constexpr double GLANCE_SECONDS = 0.25;
constexpr double LONGEST_WAY_SECONDS = 900;
constexpr double WARM_UP_SECONDS = 5;
constexpr double MEASURED_SECONDS = 10;
constexpr int RUNS = 50;

// A frame of the hardest dungeon's boss fight, with the boss's summons, drawn: at most 1 ms on average and 4 ms at
// the 99th percentile.
void dungeon_boss_act_drawn(benchmark::State& in_state) {
    scratch_game game("late");
    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(game, "dungeon", HARDEST_DUNGEON);
    for (double waited = 0; !(mode->act() == BOSS_ACT && mode->is_fighting()); waited += GLANCE_SECONDS) {
        if (waited > LONGEST_WAY_SECONDS || mode->has_ended()) return in_state.SkipWithError("the boss was not met");
        mode->tend(game);
        game.run(GLANCE_SECONDS);
    }
    measure_endless_fight(in_state, game, WARM_UP_SECONDS, MEASURED_SECONDS);
}
BENCHMARK(dungeon_boss_act_drawn)->Unit(benchmark::kMillisecond)->Iterations(1);

// Fifty runs of a dungeon in a row, each back to the hub: live nodes and textures stay level, and resident memory
// grows by under 5%. Run it alone, since the other benchmarks leave memory behind.
void fifty_dungeon_runs(benchmark::State& in_state) {
    scratch_game game("late");
    for (auto _ : in_state) {
        for (int run = 1; run <= RUNS; ++run) {
            drive::fight_side_mode(game, "dungeon", 0);
            popup_manager::getInstance().hide_all();
            game_manager::getInstance().dispatch_event(EventIDManager::BACK);
            if (!game.run_until([&] { return game.state().stage == stage_enum::ID_WORLD && !game.state().loading; },
                                60))
                return in_state.SkipWithError("the hub did not come back");
            game.run(2);
            if (run == 10 || run == RUNS) {
                const std::string at = "_at_" + std::to_string(run);
                in_state.counters["nodes" + at] = engine::display_object::live_count();
                in_state.counters["texture_mb" + at] = static_cast<double>(engine::texture::live_bytes()) / 1e6;
                in_state.counters["resident_mb" + at] = resident_megabytes();
            }
        }
    }
}
BENCHMARK(fifty_dungeon_runs)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
