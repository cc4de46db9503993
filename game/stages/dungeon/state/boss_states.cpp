// The fifth act's way into the boss's room, on the shared boss states.

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/unit/unit.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/stages/dungeon/state/states.h"
#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages::dungeon {
namespace {

// Twice the 1.5 seconds that state_boss_gate_open::reset_duration sets.
constexpr double GATE_OPEN_SECONDS = 3;

} // namespace

void state_init_boss_stage::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_run_boss_stage>());
}

// Drops still lying from the earlier acts are gathered as the team leaves for the boss's room.
void state_run_boss_stage::set_off(stage_ingame_abstract* in_stage) { in_stage->controller()->gain_all_reward(); }

// The boss act uses the same wave maker as the others; its reserve_wave adds the boss when the run
// is in the boss phase.
void state_run_boss_stage::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_make_monster>());
}

void state_enter_boss_stage::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_ready_battle_boss_stage>());
}

void state_ready_battle_boss_stage::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_monster_ready>());
}

// Works on its own copy of the localized text: marker 1 takes the boss's name, marker 2 the
// wording of its name sub type.
std::string state_monster_ready::boss_notice(stage_ingame_abstract*, const obj::unit::unit& in_boss) const {
    std::string text = lang_manager::getInstance().get_text(lang_enum::TXT_BOSS_APPEAR);
    fill_marker(text, 1, in_boss.name());
    fill_marker(text, 2, util_lang::str_name_sub_type2(in_boss.data().name_sub_type()));
    return text;
}

// The gate state is a singleton that keeps its last settings, so its time and its successor are
// both set before the change of state. Here the successor is the dungeon's clear, not another act.
void state_boss_stage_clear::finish(stage_ingame_abstract* in_stage) {
    state_boss_gate_open& gate_open = state_boss_gate_open::getInstance();
    gate_open.duration(GATE_OPEN_SECONDS);
    gate_open.next_state(enter_state<state_dungeon_clear>);
    in_stage->state_machine()->change_state(&engine::instance<state_boss_gate_open>());
}

} // namespace packbound::stages::dungeon
