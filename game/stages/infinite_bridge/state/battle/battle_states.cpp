/*
 * Draws the monsters of each wave and decides what follows when a wave is won or lost.
 * reserve_wave() composes a wave from the floor, the wave number and the brain's monster lists,
 * then reserves it with the monster list. After a win, on_wave_cleared() raises wave_phase and
 * hands over to the next run or to the floor's end. The run data's wave_phase ties these steps
 * together: mark_wave_cleared() needs it before the raise, tell_wave_cleared() after it.
 */
#include "game/stages/infinite_bridge/state/battle/battle_states.h"

#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "game/logic/infinite_bridge/infinite_bridge_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/reward_ad_maker/reward_ad_maker.h"
#include "game/stages/game/game_ui/minimap/minimap.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/infinite_bridge/brain.h"
#include "game/stages/infinite_bridge/scene/ui_scene.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"
#include "game/stages/infinite_bridge/state/result/result_states.h"

namespace packbound::stages::infinite_bridge {
namespace {

namespace bridge_enum = logic::infinite_bridge::infinite_bridge_enum;

constexpr double WAVE_PAUSE_SECONDS = 2;
constexpr double WORD_FADE_SECONDS = 1;

constexpr int BOSS_FLOOR_STEP = 10;
constexpr int STEEP_FROM = 400;
constexpr int MAX_FAILED_PICKS = 10;
constexpr double MINI_MARTIN_CHANCE = 0.3;

/// One monster of a wave, reserved in order: bosses first, then the ordinary monsters, then perhaps the mini martin.
struct wave_reservation {
    int index;
    int lv;
    int type;
};

// Rounds up for positive values: with a divisor of 10, 10 gives 19 / 10 = 1 and 11 gives 20 / 10 =
// 2.
int ceil_div(int in_value, int in_divisor) { return (in_value + in_divisor - 1) / in_divisor; }

// Every entry is equally likely: with 4 entries a draw of 0.6 gives 2.4, so index 2. The min keeps
// a draw of exactly 1 on the last entry. The list must not be empty, as size() - 1 would wrap
// around.
int pick(const std::vector<int>& in_indexes) {
    return in_indexes[std::min(in_indexes.size() - 1, static_cast<std::size_t>(engine::random() * in_indexes.size()))];
}

/// The monsters' level on a floor; 0 below the first floor.
int floor_monster_lv(int in_floor) {
    if (in_floor < 1) return 0;
    // One level per ten floors: floors 1 to 10 give 6, floor 11 gives 7 and floor 400 gives 45.
    if (in_floor <= STEEP_FROM) return 5 + ceil_div(in_floor, BOSS_FLOOR_STEP);
    // Goes on from the 45 of floor 400 at two levels per ten floors, so floor 401 gives 47.
    return 45 + 2 * ceil_div(in_floor - STEEP_FROM, BOSS_FLOOR_STEP);
}

/// Draws a wave; empty where the floor or band has no monsters.
std::vector<wave_reservation> compose_wave(const monster_appear_info_list& in_lists, int in_floor, int in_wave) {
    const monster_appear_info* const band =
        in_lists.get_info(logic::infinite_bridge::infinite_bridge_manager::getInstance().get_level(in_floor));
    if (!band || in_floor < 1) return {};
    const int lv = floor_monster_lv(in_floor);
    std::vector<wave_reservation> wave;
    // Bosses come only in the last wave of every tenth floor, one level above the rest: on floor
    // 20 the monsters are level 7 and the boss 8.
    if (in_wave == bridge_enum::MAX_WAVE && in_floor % BOSS_FLOOR_STEP == 0) {
        wave.push_back({obj::monster_enum::INDEX_PET_DARK_VARID, lv + 1, obj::monster_enum::TYPE_BOSS});
        // The band's own boss joins from the rebirth floors on, but as TYPE_NORMAL, so the wave
        // keeps a single TYPE_BOSS.
        if (in_floor >= bridge_enum::REBIRTH_ENABLE_STAGE && !band->boss_index_vec().empty())
            wave.push_back({pick(band->boss_index_vec()), lv + 1, obj::monster_enum::TYPE_NORMAL});
    }
    // Bosses already drawn count towards MAX_ENEMY_COUNT. The failure count is what ends the loop
    // for a band without ordinary monsters, after eleven empty turns.
    for (int failed = 0; std::ssize(wave) < bridge_enum::MAX_ENEMY_COUNT && failed <= MAX_FAILED_PICKS;) {
        if (band->monster_index_vec().empty()) {
            ++failed;
            continue;
        }
        wave.push_back({pick(band->monster_index_vec()), lv, obj::monster_enum::TYPE_NORMAL});
        failed = 0;
    }
    // Drawn after the fill and outside its limit, so a wave can hold one more than
    // MAX_ENEMY_COUNT.
    if (engine::random() <= MINI_MARTIN_CHANCE)
        wave.push_back({obj::monster_enum::INDEX_MARTIN_MINI, lv, obj::monster_enum::TYPE_NORMAL});
    return wave;
}

} // namespace

bool state_make_monster::reserve_wave(stage_ingame_abstract* in_stage, bool /*in_is_retry*/) {
    // A stage without the bridge's brain and run data has nothing to draw a wave from: that is the error below.
    std::vector<wave_reservation> wave;
    // The type check has to come first, since as_bridge() casts without checking.
    if (is_bridge_stage(in_stage) && as_bridge(in_stage).brain() && as_bridge(in_stage).game_data()) {
        const stage_infinite_bridge& bridge = as_bridge(in_stage);
        if (const monster_appear_info_list* const lists = brain_of(bridge).monster_appear_info_list())
            wave = compose_wave(*lists, bridge.game_data()->stage_level, bridge.game_data()->wave_phase);
    }
    if (wave.empty()) {
        // The error ends the attempt: nothing is loaded or asked for until the next one.
        engine::report_problem("[infinite bridge state_make_monster] make monster error!");
        return false;
    }
    for (const wave_reservation& monster : wave)
        in_stage->monster_list()->reserve_item_to_make(monster.index, monster.lv, monster.type, nullptr);
    return true;
}

void state_battle::on_failed(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_stage_fail>());
}

// Marks the wave that wave_phase names, so it has to run before on_wave_cleared() moves the number
// on.
void state_battle::mark_wave_cleared(stage_ingame_abstract* in_stage) {
    ui_scene& hud = *as_bridge(in_stage).ui_scene();
    if (hud.minimap()) hud.minimap()->set_wave_clear(as_bridge(in_stage).game_data()->wave_phase);
}

void state_battle::on_wave_cleared(stage_ingame_abstract* in_stage) {
    game_data& run = *as_bridge(in_stage).game_data();
    // Raised at once, not after the pause. Clearing wave MAX_WAVE takes it to MAX_WAVE + 1, which
    // is what picks state_stage_clear below.
    ++run.wave_phase;
    hand_over(state_idle_before_battle::getInstance(), in_stage, WAVE_PAUSE_SECONDS,
              run.wave_phase <= bridge_enum::MAX_WAVE ? enter_state<state_run> : enter_state<state_stage_clear>);
}

void state_battle::tell_wave_cleared(stage_ingame_abstract* in_stage) {
    ui_scene& hud = *as_bridge(in_stage).ui_scene();
    // The same test as in on_wave_cleared(), so the word fits the coming state only once the phase
    // has been raised.
    if (as_bridge(in_stage).game_data()->wave_phase <= bridge_enum::MAX_WAVE) {
        hud.result_win()->show(WORD_FADE_SECONDS);
        return;
    }
    if (in_stage->reward_ad_maker()) in_stage->reward_ad_maker()->set_runaway();
    hud.result_clear()->show(WORD_FADE_SECONDS);
}

// Gives the shared run state the wave bar of the bridge's HUD.
stages::game_ui::minimap* state::state_run::minimap(stage_ingame_abstract* in_stage) const {
    return as_bridge(in_stage).ui_scene()->minimap();
}

} // namespace packbound::stages::infinite_bridge
