/*
 * Gives the shared boss-room states the campaign's own successors and texts. The way in leads from
 * the music to the wave maker, and from the run through the gateway and the taking of rows to the
 * monsters' appearance. The way out books the clear, opens the gate for a set time and then enters
 * the general stage clear. Once the result is over, the walk out ends in state_idle and announces
 * the start event. Each state is a singleton, so its fields last between visits and must be set
 * again on entry.
 */
#include "game/stages/game/state/boss_stage/boss_stage_states.h"

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/unit/unit.h"
#include "game/stages/game/bg/bg_list.h"
#include "game/stages/game/scene/ui_scene.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/game/state/battle/battle_states.h"
#include "game/stages/game/state/result/result_states.h"
#include "game/stages/game/state/state_run.h"

namespace packbound::stages::game::state::boss_stage {
namespace {

using battle::state_make_monster;
using result::state_stage_clear;

constexpr double GATE_OPEN_SECONDS = 3;

/// Whether the stage is the campaign's.
bool is_field_stage(stage_ingame_abstract* in_stage) { return dynamic_cast<stage_field*>(in_stage) != nullptr; }

} // namespace

template <class Base> bool field_state<Base>::owns(stage_ingame_abstract* in_stage) const {
    return is_field_stage(in_stage);
}

// The body of owns is visible in this file alone, so a further base used with field_state needs
// its own line here, or the link fails.
template class field_state<init_boss_stage_abstract>;
template class field_state<run_boss_stage_abstract>;
template class field_state<enter_boss_stage_abstract>;
template class field_state<ready_battle_boss_stage_abstract>;
template class field_state<monster_ready_abstract>;
template class field_state<boss_stage_clear_abstract>;
template class field_state<boss_gate_open_abstract>;

// Control goes to the battle's wave maker, not straight to the run towards the room.
void state_init_boss_stage::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_make_monster>());
}

void state_run_boss_stage::set_off(stage_ingame_abstract* in_stage) {
    set_off_for_wave(in_stage, as_field(in_stage).ui_scene()->minimap());
    as_field(in_stage).bg()->set_visible_light(false);
}

void state_run_boss_stage::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_enter_boss_stage>());
}

void state_enter_boss_stage::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_ready_battle_boss_stage>());
}

void state_ready_battle_boss_stage::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_monster_ready>());
}

std::string state_monster_ready::boss_notice(stage_ingame_abstract* in_stage, const obj::unit::unit& in_boss) const {
    return lang_text(lang_enum::TXT_BOSS_APPEAR_NOTICE, as_field(in_stage).game_data()->stage_level, in_boss.name(),
                     util_lang::str_name_sub_type2(in_boss.data().name_sub_type()));
}

idle_before_battle_base& state_monster_ready::breath() const { return battle::state_idle_before_battle::getInstance(); }

// state_stage_clear books the clear again when it is entered after the gate; the run is paid at
// the first call, so the goods are not granted twice.
void state_boss_stage_clear::book_clear(stage_ingame_abstract* in_stage) {
    state_stage_clear::clear_stage(in_stage, as_field(in_stage).game_data()->is_boss_stage());
}

// The gate state is told its length and its successor here, so it holds no knowledge of the result
// states.
void state_boss_stage_clear::finish(stage_ingame_abstract* in_stage) {
    hand_over_timed(state_boss_gate_open::getInstance(), in_stage, GATE_OPEN_SECONDS, enter_state<state_stage_clear>);
}

void state_boss_stage_go_to_next::enter(stage_ingame_abstract* in_stage) {
    if (!is_field_stage(in_stage)) return;
    distance_ = enums::HEIGHT();
    move_dist_ = 0;
    start_walking(in_stage, enums::FPS_NORMAL);
}

void state_boss_stage_go_to_next::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_field_stage(in_stage)) return;
    const double step = RUN_VEL * in_elapsed_time;
    // Y grows downwards, so a negative step takes the team up the screen.
    move_team(in_stage, -step);
    move_dist_ += step;
    // The last step is not cut to fit, so the team may end up to one frame's step beyond the
    // distance.
    if (move_dist_ < distance_) return;
    in_stage->state_machine()->change_state(&engine::instance<state_idle>());
    announce(game_enum::EVENT_START);
}

} // namespace packbound::stages::game::state::boss_stage
