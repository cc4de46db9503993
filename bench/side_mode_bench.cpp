#include "bench/frame_counters.h"
#include "bench/scratch_game.h"
#include "engine/vexel/texture.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/unit.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/side_mode.h"

#include <benchmark/benchmark.h>

namespace {

using namespace packbound;

constexpr double BATTLE_LIMIT_SECONDS = 30;
constexpr double WARM_UP_SECONDS = 5;
constexpr double MEASURED_SECONDS = 10;
constexpr int TENTH_ACT = 10;
constexpr int RUNS_IN_A_ROW = 50;

bool is_fighting() {
    const auto* stage = dynamic_cast<stages::stage_ingame_abstract*>(stage_manager::getInstance().current_stage());
    return stage && stage->brain() && stage->brain()->is_battle_mode();
}

// A frame of a side mode's fight, drawn: at most 1 ms on average and 4 ms at the 99th percentile.
void side_mode_fight_drawn(benchmark::State& in_state, const char* in_mode, int in_index) {
    scratch_game game("late");
    drive::enter_side_mode(game, in_mode, in_index);
    if (!game.run_until(is_fighting, BATTLE_LIMIT_SECONDS)) return in_state.SkipWithError("the fight did not begin");
    measure_endless_fight(in_state, game, WARM_UP_SECONDS, MEASURED_SECONDS);
}

// The Friday vault's wave of four pets' shadows against the late team.
void cube_dungeon_wave_drawn(benchmark::State& in_state) { side_mode_fight_drawn(in_state, "cube_dungeon", 2); }
BENCHMARK(cube_dungeon_wave_drawn)->Unit(benchmark::kMillisecond)->Iterations(1);

// The hero against its mirror image.
void duel_drawn(benchmark::State& in_state) { side_mode_fight_drawn(in_state, "duel", 0); }
BENCHMARK(duel_drawn)->Unit(benchmark::kMillisecond)->Iterations(1);

// A ten-act mode's last act, its boss on the field, drawn: at most 1 ms on average and 4 ms at the 99th percentile.
void tenth_act_drawn(benchmark::State& in_state, const char* in_mode) {
    scratch_game game("late");
    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(game, in_mode, 0);
    const auto at_tenth_act = [&] {
        return mode->has_ended() ||
               (mode->act() == TENTH_ACT && mode->is_fighting() && !obj::battlefield::enemy_side().empty());
    };
    drive::play_side_mode_until(game, *mode, at_tenth_act);
    if (mode->has_ended()) return in_state.SkipWithError("the run ended before its tenth act");
    measure_endless_fight(in_state, game, WARM_UP_SECONDS, MEASURED_SECONDS);
}

void boss_dungeon_tenth_act_drawn(benchmark::State& in_state) { tenth_act_drawn(in_state, "boss_dungeon"); }
BENCHMARK(boss_dungeon_tenth_act_drawn)->Unit(benchmark::kMillisecond)->Iterations(1);

void fire_mountain_tenth_act_drawn(benchmark::State& in_state) { tenth_act_drawn(in_state, "fire_mountain"); }
BENCHMARK(fire_mountain_tenth_act_drawn)->Unit(benchmark::kMillisecond)->Iterations(1);

// Fifty whole runs of a ten-act mode at speed 3, back to the hub after each; live nodes and textures must stay level
// and resident memory within 5% from the tenth run to the fiftieth. Run it alone, as the other benchmarks leave
// memory behind.
void fifty_runs(benchmark::State& in_state, const char* in_mode) {
    scratch_game game("late");
    logic::game::save_data::getInstance().game_speed_type(game_enum::GAME_SPEED_TYPE_3X);
    const auto in_hub = [&] { return game.state().stage == stage_enum::ID_WORLD && !game.state().loading; };
    for (auto _ : in_state) {
        for (int played = 1; played <= RUNS_IN_A_ROW; ++played) {
            const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(game, in_mode, 0);
            drive::play_side_mode_until(game, *mode, [&] { return mode->has_ended(); });
            if (!mode->has_won()) return in_state.SkipWithError("a run was lost");
            popup_manager::getInstance().hide_all();
            game_manager::getInstance().dispatch_event(EventIDManager::BACK);
            if (!game.run_until(in_hub, 60)) return in_state.SkipWithError("the hub did not come back");
            game.run(2);
            if (played == RUNS_IN_A_ROW / 5 || played == RUNS_IN_A_ROW) {
                const std::string round = "_at_" + std::to_string(played);
                in_state.counters["nodes" + round] = engine::display_object::live_count();
                in_state.counters["texture_mb" + round] = static_cast<double>(engine::texture::live_bytes()) / 1e6;
                in_state.counters["resident_mb" + round] = resident_megabytes();
            }
        }
    }
}

void boss_dungeon_fifty_runs(benchmark::State& in_state) { fifty_runs(in_state, "boss_dungeon"); }
BENCHMARK(boss_dungeon_fifty_runs)->Unit(benchmark::kSecond)->Iterations(1);

void fire_mountain_fifty_runs(benchmark::State& in_state) { fifty_runs(in_state, "fire_mountain"); }
BENCHMARK(fire_mountain_fifty_runs)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
