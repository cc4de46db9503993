#include "bench/frame_counters.h"
#include "bench/scratch_game.h"
#include "engine/vexel/texture.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/game/game_events.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/unit.h"
#include "game/stages/infinite_bridge/brain.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/side_mode.h"

#include <benchmark/benchmark.h>

namespace {

using namespace packbound;
using logic::infinite_bridge::infinite_bridge_info_manager;

constexpr double WAVE_LIMIT_SECONDS = 120;
constexpr double WARM_UP_SECONDS = 5;
constexpr double MEASURED_SECONDS = 10;

stages::infinite_bridge::stage_infinite_bridge& bridge() {
    return static_cast<stages::infinite_bridge::stage_infinite_bridge&>(
        *stage_manager::getInstance().get_stage(stage_enum::ID_INFINITE_BRIDGE));
}
bool is_fighting() { return bridge().brain() && bridge().brain()->is_battle_mode(); }
int wave() { return bridge().brain() ? bridge().game_data()->wave_phase : 0; }
void fell_wave() {
    for_each_unit(*bridge().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
}

// The third wave of floor 1000, its boss and a listed boss among them, at speed 3.5: at most 1 ms of CPU a frame on
// average and 4 ms at the 99th percentile.
void bridge_floor_1000_drawn(benchmark::State& in_state) {
    scratch_game game("late");
    infinite_bridge_info_manager::getInstance().current_stage(1000);
    logic::game::save_data::getInstance().game_speed_type(game_enum::GAME_SPEED_TYPE_3X);
    drive::enter_side_mode(game, "bridge", 0);
    const auto at_last_wave = [] {
        if (is_fighting() && wave() < game_enum::MAX_WAVE) fell_wave();
        return is_fighting() && wave() == game_enum::MAX_WAVE;
    };
    if (!game.run_until(at_last_wave, WAVE_LIMIT_SECONDS)) return in_state.SkipWithError("the third wave never came");
    measure_endless_fight(in_state, game, WARM_UP_SECONDS, MEASURED_SECONDS);
}
BENCHMARK(bridge_floor_1000_drawn)->Unit(benchmark::kMillisecond)->Iterations(1);

// Three hundred floors in a row, from floor 100 with a rebirth at every hundredth, felling each wave as it comes and
// drawing a frame a second: live nodes and textures stay level and resident memory grows by under 5%. Run it alone.
void three_hundred_floors(benchmark::State& in_state) {
    scratch_game game("late");
    infinite_bridge_info_manager& progress = infinite_bridge_info_manager::getInstance();
    for (auto _ : in_state) {
        for (int played = 1; played <= 300; ++played) {
            progress.current_stage(100);
            drive::enter_side_mode(game, "bridge", 0);
            const auto cleared = [&] {
                if (is_fighting()) fell_wave();
                return game.state().shows(popup_enums::POPUP_INFINITE_BRIDGE_RESULT);
            };
            for (int second = 0; !game.run_until(cleared, 1); ++second) {
                if (second > 300) return in_state.SkipWithError("a floor did not end");
                game.measure(0);
            }
            // Every hundredth floor ends in a rebirth, the others go back to the hub, as the result's buttons do.
            popup_manager::getInstance().hide_all();
            game_manager::getInstance().dispatch_event(played % 100 == 0 ? game_enum::EVENT_REBIRTH_BG_LOAD
                                                                         : EventIDManager::BACK);
            if (played % 100 == 0) {
                if (!game.run_until(is_fighting, WAVE_LIMIT_SECONDS)) return in_state.SkipWithError("no duel began");
                fell_wave();
            }
            const auto home = [] { return stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD; };
            if (!game.run_until(home, WAVE_LIMIT_SECONDS)) return in_state.SkipWithError("the hub did not come back");
            game.run(1);
            popup_manager::getInstance().hide_all();
            if (played % 100 != 0) continue;
            const std::string round = "_at_" + std::to_string(played);
            in_state.counters["nodes" + round] = engine::display_object::live_count();
            in_state.counters["texture_mb" + round] = static_cast<double>(engine::texture::live_bytes()) / 1e6;
            in_state.counters["resident_mb" + round] = resident_megabytes();
        }
    }
}
BENCHMARK(three_hundred_floors)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
