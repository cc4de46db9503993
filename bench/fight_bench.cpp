#include "bench/scratch_game.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"
#include "tools/drive/staged_fight.h"

#include <benchmark/benchmark.h>

namespace {

using namespace packbound;

constexpr int FASTEST_SPEED = 3;
constexpr int LEVEL = 100;
// Enough for the hero, the pets and the wave to outlast the measurement.
constexpr int ENDLESS_HP = 1'000'000'000;
constexpr double WARM_UP_SECONDS = 15;
constexpr double MEASURED_SECONDS = 10;

// Three summoner pets against a boss martin and four more callers, at speed 3.5, once both sides' summons are out.
template <class Measure> void in_heaviest_fight(benchmark::State& in_state, Measure in_measure) {
    using namespace obj::pet_enum;
    using monsters = obj::monster_enum;
    scratch_game game("late");
    const drive::fight_plan plan{FASTEST_SPEED,
                                 LEVEL,
                                 {INDEX_AKADI, INDEX_SKELETON_MASTER, INDEX_DARK_ARRON},
                                 {monsters::INDEX_MARTIN_HIGH, monsters::INDEX_PET_AKADI, monsters::INDEX_PET_RIA,
                                  monsters::INDEX_PET_DARK_VARID, monsters::INDEX_ANDURIEL},
                                 1};
    if (!drive::start_staged_fight(game, plan)) return in_state.SkipWithError("the fight did not begin");
    for (const obj::unit_vec& side : {obj::battlefield::my_side(), obj::battlefield::enemy_side()})
        for (obj::unit::unit* fighter : side) fighter->stat().hp = fighter->stat().max_hp = ENDLESS_HP;
    game.run(WARM_UP_SECONDS);
    for (auto _ : in_state) in_measure(game);
    in_state.counters["fighters"] =
        static_cast<double>(obj::battlefield::my_side().size() + obj::battlefield::enemy_side().size());
}

// At most 1 ms a frame on average and 4 ms at the 99th percentile, in at most 100 draw calls.
void heaviest_fight_drawn(benchmark::State& in_state) {
    in_heaviest_fight(in_state, [&](drive::driver& in_game) {
        const drive::frame_cost cost = in_game.measure(MEASURED_SECONDS);
        in_state.counters["cpu_ms_mean"] = cost.cpu_ms_mean;
        in_state.counters["cpu_ms_p99"] = cost.cpu_ms_p99;
        in_state.counters["draw_calls_max"] = cost.draw_calls_max;
    });
}
BENCHMARK(heaviest_fight_drawn)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same, under a skill's flash of colour over the whole field, held through the measurement.
void heaviest_fight_flashing_drawn(benchmark::State& in_state) {
    in_heaviest_fight(in_state, [&](drive::driver& in_game) {
        game_etc_manager::getInstance().skill_bg_effect_alpha_ani(0xFF0000, 0.3, MEASURED_SECONDS, 0.3);
        const drive::frame_cost cost = in_game.measure(MEASURED_SECONDS);
        in_state.counters["cpu_ms_mean"] = cost.cpu_ms_mean;
        in_state.counters["cpu_ms_p99"] = cost.cpu_ms_p99;
        in_state.counters["draw_calls_max"] = cost.draw_calls_max;
    });
}
BENCHMARK(heaviest_fight_flashing_drawn)->Unit(benchmark::kMillisecond)->Iterations(1);

// At least 100 times real time.
void heaviest_fight_undrawn(benchmark::State& in_state) {
    in_heaviest_fight(in_state, [](drive::driver& in_game) { in_game.run(MEASURED_SECONDS); });
    in_state.counters["times_real_time"] =
        benchmark::Counter(MEASURED_SECONDS, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(heaviest_fight_undrawn)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
