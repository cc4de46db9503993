// The album's monster tab builds a figure in every cell that shows.

#include "bench/frame_counters.h"
#include "bench/scratch_game.h"
#include "engine/vexel/texture.h"
#include "game/ui/popup/args/album_arg.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popup/vexel/popup_manager.h"

#include <benchmark/benchmark.h>

namespace packbound {
namespace {

constexpr album_arg MONSTER_TAB{3, 0};

void open_monsters(drive::driver& io_game) {
    popup_manager::getInstance().show(popup_enums::POPUP_ALBUM, MONSTER_TAB);
    io_game.run_until([&] { return io_game.state().shows(popup_enums::POPUP_ALBUM) && !io_game.state().loading; }, 10);
    io_game.measure(0);
}

// From the request to the first drawn frame of the monster tab, on all threads. It must cost under 250 ms of CPU.
void album_opens_on_its_monsters(benchmark::State& in_state) {
    scratch_game game("late");
    for (auto _ : in_state) {
        open_monsters(game);
        in_state.PauseTiming();
        game.close(popup_enums::POPUP_ALBUM);
        game.run(1);
        in_state.ResumeTiming();
    }
}
BENCHMARK(album_opens_on_its_monsters)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);

// The frames of flings through the monsters, one way and back. They may cost 1 ms on average; the textures of the
// figures go when the album closes.
void album_monster_flings(benchmark::State& in_state) {
    scratch_game game("late");
    game.measure(0);
    const double before = static_cast<double>(engine::texture::live_bytes());
    open_monsters(game);
    game.run(2);
    game.measure(0.5);

    measure_flings(in_state, game, {600, 620}, {100, 620});
    game.close(popup_enums::POPUP_ALBUM);
    game.run(2);
    in_state.counters["texture_mb_left"] = (static_cast<double>(engine::texture::live_bytes()) - before) / 1e6;
}
BENCHMARK(album_monster_flings)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

} // namespace
} // namespace packbound
