#pragma once

#include "bench/scratch_game.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/unit.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <utility>

// Makes every fighter on the field unkillable, lets the fight settle, then measures its frames: the fight stays as
// full as it is for the whole measurement.
inline void measure_endless_fight(benchmark::State& in_state, scratch_game& in_game, double in_warm_up_seconds,
                                  double in_measured_seconds) {
    constexpr int ENDLESS_HP = 1'000'000'000;
    for (const packbound::obj::unit_vec& side :
         {packbound::obj::battlefield::my_side(), packbound::obj::battlefield::enemy_side()})
        for (packbound::obj::unit::unit* fighter : side) fighter->stat().hp = fighter->stat().max_hp = ENDLESS_HP;
    in_game.run(in_warm_up_seconds);
    for (auto _ : in_state) {
        const packbound::drive::frame_cost cost = in_game.measure(in_measured_seconds);
        in_state.counters["cpu_ms_mean"] = cost.cpu_ms_mean;
        in_state.counters["cpu_ms_p99"] = cost.cpu_ms_p99;
        in_state.counters["draw_calls_max"] = cost.draw_calls_max;
    }
    in_state.counters["fighters"] = static_cast<double>(packbound::obj::battlefield::my_side().size() +
                                                        packbound::obj::battlefield::enemy_side().size());
}

// Flings a list from one point to another and back, a second of frames after each: each iteration's time is its
// mean CPU per frame, and the worst 99th percentile and draw calls become counters.
inline void measure_flings(benchmark::State& in_state, scratch_game& in_game, engine::point in_from,
                           engine::point in_to) {
    constexpr double FLING_SECONDS = 0.12;
    packbound::drive::frame_cost worst;
    for (auto _ : in_state) {
        in_game.drag(in_from, in_to, FLING_SECONDS);
        const packbound::drive::frame_cost cost = in_game.measure(1);
        in_state.SetIterationTime(cost.cpu_ms_mean / 1000);
        worst.cpu_ms_p99 = std::max(worst.cpu_ms_p99, cost.cpu_ms_p99);
        worst.draw_calls_max = std::max(worst.draw_calls_max, cost.draw_calls_max);
        std::swap(in_from, in_to);
    }
    in_state.counters["cpu_ms_p99"] = worst.cpu_ms_p99;
    in_state.counters["draw_calls_max"] = worst.draw_calls_max;
}
