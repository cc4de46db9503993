#include "bench/scratch_game.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/loop.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/user/user_data.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using packbound::logic::network::http_connect;

// The bytes that this thread has handed to write(2): the game's saves and their journal, without the game server,
// which runs on threads of its own.
double written_megabytes() {
    std::ifstream io("/proc/self/task/" + std::to_string(gettid()) + "/io");
    std::string name;
    double value = 0;
    while (io >> name >> value)
        if (name == "wchar:") return value / 1e6;
    return 0;
}

// A player back after a long time offline: 10,000 reports wait, as a long offline stretch leaves them (a weekday
// dungeon's play and a boss dungeon's clear count for each run, a counter begun again at each seventh play). The game
// starts, logs in and plays in the hub while they drain: the frames' CPU, the bytes written from the start of the
// game to the last answer, and the seconds of play that the drain takes. On the virtual clock each frame waits for
// the answers on their way, so those seconds count frames and not the server's speed.
void start_with_ten_thousand_reports(benchmark::State& in_state) {
    constexpr int REPORTS = 10'000;
    scratch_game game("late");
    for (auto _ : in_state) {
        game.set_server_running(false);
        const double empty_start_cpu = engine::thread_cpu_ms();
        game.restart();
        in_state.counters["restart_without_reports_cpu_ms"] = engine::thread_cpu_ms() - empty_start_cpu;
        if (!game.log_in()) return in_state.SkipWithError("the offline login did not end");
        auto& outbox = http_connect::getInstance();
        // The whole list made in one turn, as a flood of writes: its rows and their commit.
        const double flood_start = engine::thread_cpu_ms();
        for (int report = 0; outbox.outbox().size() < REPORTS; ++report) {
            if (report % 2 == 0)
                outbox.post("boss_dungeon_clear_set_req", {{"count", report / 2}});
            else if (report % 14 == 13)
                outbox.post("day_dungeon_play_count_reset_req", {{"index", report % 6}});
            else
                outbox.post("day_dungeon_play_count_add_req", {{"index", report % 6}});
        }
        game.run(engine::FRAME_SECONDS);
        in_state.counters["flood_cpu_ms"] = engine::thread_cpu_ms() - flood_start;
        game.run(0.2);
        game.set_server_running(true);

        const double wchar_before = written_megabytes();
        // The start reads every waiting report back from the saves.
        const double start_cpu = engine::thread_cpu_ms();
        game.restart();
        in_state.counters["restart_cpu_ms"] = engine::thread_cpu_ms() - start_cpu;
        const double virtual_start = engine::get_timer();
        if (!game.log_in()) return in_state.SkipWithError("the login did not end");
        const auto left_at_hub = static_cast<double>(http_connect::getInstance().outbox().size());
        std::vector<double> frames;
        while (!http_connect::getInstance().outbox().empty()) {
            if (frames.size() > 60 * 600) return in_state.SkipWithError("the outbox did not drain");
            frames.push_back(game.measure(engine::FRAME_SECONDS).cpu_ms_mean);
        }
        game.run(1);
        std::ranges::sort(frames);
        in_state.counters["reports_at_hub"] = left_at_hub;
        in_state.counters["hub_frames"] = static_cast<double>(frames.size());
        in_state.counters["frame_cpu_ms_mean"] =
            frames.empty() ? 0
                           : std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
        in_state.counters["frame_cpu_ms_p99"] = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
        in_state.counters["frame_cpu_ms_max"] = frames.empty() ? 0 : frames.back();
        in_state.counters["game_mb_written"] = written_megabytes() - wchar_before;
        in_state.counters["drain_virtual_seconds"] = (engine::get_timer() - virtual_start) / 1000 - 1;
    }
}
BENCHMARK(start_with_ten_thousand_reports)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
