#include "game/stages/infinite_bridge/state/battle/battle_states.h"

#include "engine/runtime/log.h"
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

constexpr double WAVE_PAUSE_SECONDS = 2;
constexpr double WORD_FADE_SECONDS = 1;

} // namespace

void state_make_monster::reserve_wave(stage_ingame_abstract* in_stage) {
    // A stage without the bridge's brain and run data has nothing to draw a wave from: that is the error below.
    std::vector<wave_reservation> wave;
    if (is_bridge_stage(in_stage) && as_bridge(in_stage).brain() && as_bridge(in_stage).game_data()) {
        const stage_infinite_bridge& bridge = as_bridge(in_stage);
        wave = compose_wave(brain_of(bridge).monster_appear_info_list(), bridge.game_data()->stage_level,
                            bridge.game_data()->wave_phase);
    }
    if (wave.empty()) return engine::report_problem("[infinite bridge state_make_monster] make monster error!");
    for (const wave_reservation& monster : wave)
        in_stage->monster_list()->reserve_item_to_make(monster.index, monster.lv, monster.type, nullptr);
}

void state_battle::on_failed(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state<state_stage_fail>();
}

void state_battle::mark_wave_cleared(stage_ingame_abstract* in_stage) {
    ui_scene& hud = *as_bridge(in_stage).ui_scene();
    if (hud.minimap()) hud.minimap()->set_wave_clear(as_bridge(in_stage).game_data()->wave_phase);
}

void state_battle::on_wave_cleared(stage_ingame_abstract* in_stage) {
    game_data& run = *as_bridge(in_stage).game_data();
    ++run.wave_phase;
    hand_over(state_idle_before_battle::getInstance(), in_stage, WAVE_PAUSE_SECONDS,
              run.wave_phase <= game_enum::MAX_WAVE ? enter_state<state_run> : enter_state<state_stage_clear>);
}

void state_battle::tell_wave_cleared(stage_ingame_abstract* in_stage) {
    ui_scene& hud = *as_bridge(in_stage).ui_scene();
    if (as_bridge(in_stage).game_data()->wave_phase <= game_enum::MAX_WAVE) {
        hud.result_win()->show(WORD_FADE_SECONDS);
        return;
    }
    if (in_stage->reward_ad_maker()) in_stage->reward_ad_maker()->set_runaway();
    hud.result_clear()->show(WORD_FADE_SECONDS);
}

stages::game_ui::minimap* state::state_run::minimap(stage_ingame_abstract* in_stage) const {
    return as_bridge(in_stage).ui_scene()->minimap();
}

} // namespace packbound::stages::infinite_bridge
