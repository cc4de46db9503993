#include "bench/scratch_game.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/unit.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "tools/drive/side_mode.h"

#include <benchmark/benchmark.h>

namespace {

using namespace packbound;

// Enough for both sides to outlast the measurement.
constexpr int ENDLESS_HP = 1'000'000'000;
constexpr double BATTLE_LIMIT_SECONDS = 30;
constexpr double WARM_UP_SECONDS = 5;
constexpr double MEASURED_SECONDS = 10;

bool is_fighting() {
    const auto* stage = dynamic_cast<stages::stage_ingame_abstract*>(stage_manager::getInstance().current_stage());
    return stage && stage->brain() && stage->brain()->is_battle_mode();
}

// A frame of a side mode's fight, drawn: at most 1 ms on average and 4 ms at the 99th percentile.
void side_mode_fight_drawn(benchmark::State& in_state, const char* in_mode, int in_index) {
    scratch_game game("late");
    drive::enter_side_mode(game, in_mode, in_index);
    if (!game.run_until(is_fighting, BATTLE_LIMIT_SECONDS)) return in_state.SkipWithError("the fight did not begin");
    for (const obj::unit_vec& side : {obj::battlefield::my_side(), obj::battlefield::enemy_side()})
        for (obj::unit* fighter : side) fighter->stat().hp = fighter->stat().max_hp = ENDLESS_HP;
    game.run(WARM_UP_SECONDS);
    for (auto _ : in_state) {
        const drive::frame_cost cost = game.measure(MEASURED_SECONDS);
        in_state.counters["cpu_ms_mean"] = cost.cpu_ms_mean;
        in_state.counters["cpu_ms_p99"] = cost.cpu_ms_p99;
        in_state.counters["draw_calls_max"] = cost.draw_calls_max;
    }
    in_state.counters["fighters"] =
        static_cast<double>(obj::battlefield::my_side().size() + obj::battlefield::enemy_side().size());
}

// The Friday vault's wave of four pets' shadows against the late team.
void cube_dungeon_wave_drawn(benchmark::State& in_state) { side_mode_fight_drawn(in_state, "cube_dungeon", 2); }
BENCHMARK(cube_dungeon_wave_drawn)->Unit(benchmark::kMillisecond)->Iterations(1);

// The hero against its mirror image.
void duel_drawn(benchmark::State& in_state) { side_mode_fight_drawn(in_state, "duel", 0); }
BENCHMARK(duel_drawn)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
