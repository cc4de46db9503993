// From one gate to the next act: the gate opens, the team walks on to the magic print, and the next gate slows into
// place. The walks keep 400 units a real second whatever the speed.

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/obj/buff/buff_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/skill_obj/skill_obj_manager.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/dungeon/scene/ui_scene.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/stages/dungeon/state/states.h"
#include "game/stages/game/scene/boss_room_pieces.h"
#include "game/stages/game/state/result/result_states.h"
#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages::dungeon {
namespace {

constexpr int HEAL_SKILL = 4;
constexpr obj::skill_effect_data HEAL_EFFECT{HEAL_SKILL, 1, state_gate_open::HEAL_RATIO, 1, obj::buff_enum::TYPE_HEAL,
                                             0};
constexpr double GATE_PAUSE = 1;
constexpr double WORD_FADE_SECONDS = 1;
constexpr double LINE_UP_MIN = 1;
constexpr double LINE_UP_MAX = 1.5;
// On the march the pets close up behind the hero, nearer than on the campaign's result line.
constexpr double PET_SHIFT_Y = -180;
constexpr double GATE_SECONDS = state_run_current_act_gate_before::DURATION;
constexpr double GATE_DISTANCE = state_run_current_act_gate_before::MOVE_DISTANCE;
constexpr double GATE_END_VEL = 100;
constexpr double GATEWAY_Y = -state_run_current_act_gate_before::DISTANCE;
constexpr double HOME_MIN = state_run_current_act_gate_before::DURATION_MIN;
constexpr double HOME_MAX = 2;
constexpr double WAVE_PAUSE = 1;

void heal(obj::unit::unit& in_unit) {
    obj::skill_obj_manager::getInstance().make_skill(HEAL_SKILL, &in_unit, {&in_unit}, false, HEAL_EFFECT);
}

// Background, intro, result and tombs move by one and the same step, so they keep their places
// relative to each other. The gate walk's execute repeats three of these calls, so a new piece of
// scenery has to be added in both places.
void scroll_walk(stage_ingame_abstract* in_stage, double in_step) {
    stage_dungeon& stage = as_dungeon(in_stage);
    stage.update_bg(in_step);
    stage.update_intro(in_step);
    stage.move_result(in_step);
    stage.move_tomb_list(in_step);
}

// The states are shared instances that later acts enter again, so the tally has to start from zero
// here; a leftover moved_ would end the next walk on its first step. The speed is fixed for the
// whole walk.
void start_walk(state::walk_fields& out_walk, double in_distance) {
    out_walk.distance_ = in_distance;
    out_walk.speed_ = state_run_prev_act_gate_after::get_vel();
    out_walk.moved_ = 0;
}

// One step of a walk; true once it has come its whole way.
bool step_walk(state::walk_fields& io_walk, stage_ingame_abstract* in_stage, double in_elapsed_time) {
    const double step = io_walk.speed_ * in_elapsed_time;
    scroll_walk(in_stage, step);
    io_walk.moved_ += step;
    // The step that reaches the distance is played in full. With a distance of 500 and steps of 8,
    // the 63rd step ends the walk at 504, and the extra 4 is not carried into the next walk.
    return io_walk.moved_ >= io_walk.distance_;
}

} // namespace

void state_gate_open::enter(stage_ingame_abstract* in_stage) {
    if (!is_dungeon_stage(in_stage)) return;
    as_dungeon(in_stage).deco_scene()->door()->ani_open();
    // Rewards are gathered ahead of the phase test, so this happens at the first gate too, where
    // the heal is left out.
    in_stage->controller()->gain_all_reward();
    // The gate after the entrance comes before any fight.
    if (in_stage->game_data_abstract()->wave_phase == 1) return;
    heal(*in_stage->hero());
    for_each_unit(*in_stage->pet_list(), heal);
}

void state_gate_open::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_dungeon_stage(in_stage)) return;
    hand_over_timed(state_bridge::getInstance(), in_stage, GATE_PAUSE, enter_state<state_run_prev_act_gate_after>);
}

// Elapsed time runs faster with the game speed, so the velocity is divided by the same factor.
// With a VEL of 400 and a factor of 2 the walk covers 200 units per game second, and the two game
// seconds in a real one make 400.
double state_run_prev_act_gate_after::get_vel() { return VEL / speed_factor(); }

// Sends the living hero and pets to their marching places within the given span of seconds; a null
// pointer gives false and nobody moves. The walk after the gate passes false for in_need_reset, so
// it leaves gauges, cooldowns and buffs as they are.
bool state_run_prev_act_gate_after::reset_character(controller_abstract* in_controller, obj::hero::hero* in_hero,
                                                    obj::pet_list* in_pets, double in_duration_min,
                                                    double in_duration_max, bool in_need_reset) {
    if (!in_controller || !in_hero || !in_pets) return false;
    const auto send = [=](obj::unit::unit& in_unit, position in_place) {
        if (in_unit.is_dead()) return;
        if (in_need_reset) {
            in_unit.hide_hp_gauge();
            // Only the hero has a mana gauge.
            if (&in_unit == in_hero) in_hero->hide_mp_gauge();
            in_unit.reset_cooltime();
            in_unit.reset_buff();
        }
        in_controller->move_unit_force(&in_unit, in_place, in_duration_min, in_duration_max);
    };
    using game::state::result::state_result;
    using game::state::result::state_stage_clear;
    // Worked out even for a dead hero, who is not moved himself, because the pets' line is
    // measured from this place.
    const position front = *state_stage_clear::get_hero_base_pos(in_hero);
    // The pets line up behind a point this far above the hero's place.
    const position pets_from{front.x(), front.y() + PET_SHIFT_Y};
    send(*in_hero, front);
    for_each_unit(*in_pets, [&](obj::pet::pet& in_pet) {
        send(in_pet, *state_result::get_pet_base_pos(pets_from, in_pets->get_list_index(in_pet.index())));
    });
    return true;
}

void state_run_prev_act_gate_after::enter(stage_ingame_abstract* in_stage) {
    if (!is_dungeon_stage(in_stage)) return;
    start_walk(*this, enums::HEIGHT() * 0.5);
    reset_character(in_stage->controller(), in_stage->hero(), in_stage->pet_list(), LINE_UP_MIN, LINE_UP_MAX, false);
    in_stage->controller()->set_visible_ui(true);
}

void state_run_prev_act_gate_after::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_dungeon_stage(in_stage) || !step_walk(*this, in_stage, in_elapsed_time)) return;
    in_stage->state_machine()->change_state(&engine::instance<state_run_magic_print_before>());
}

void state_run_magic_print_before::enter(stage_ingame_abstract* in_stage) {
    if (!is_dungeon_stage(in_stage)) return;
    // Has to come before the print is placed, since its y is worked out from distance_. A print
    // 200 high, a distance of 700 and a margin of 50 put it at -(200 + 700 - 50) = -850.
    start_walk(*this, enums::HEIGHT() * 0.5 + EXTRA_DISTANCE);
    stage_dungeon& stage = as_dungeon(in_stage);
    const int act = stage.game_data()->wave_phase;
    // A boss act gets no print on this walk; execute makes the same test to choose the boss setup
    // instead of the next gate.
    if (!stage.game_data()->is_boss_appear_phase()) {
        stage.deco_scene()->magic_print()->show();
        stage.deco_scene()->magic_print()->set_y(
            -(stage.deco_scene()->magic_print()->height() + distance_ - MAGIC_PRINT_MARGIN));
    }
    if (stage.atlas_dungeon()) {
        for (act_word* const word : {stage.ui_scene()->act(), stage.ui_scene()->act_small()}) {
            word->show(WORD_FADE_SECONDS);
            word->set_info(act);
        }
    }
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
}

void state_run_magic_print_before::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_dungeon_stage(in_stage) || !step_walk(*this, in_stage, in_elapsed_time)) return;
    if (in_stage->game_data_abstract()->is_boss_appear_phase())
        in_stage->state_machine()->change_state(&engine::instance<state_init_boss_stage>());
    else
        in_stage->state_machine()->change_state(&engine::instance<state_run_current_act_gate_before>());
}

void state_run_magic_print_before::exit(stage_ingame_abstract* in_stage) {
    if (!is_dungeon_stage(in_stage)) return;
    stage_dungeon& stage = as_dungeon(in_stage);
    // Only act() fades out here; act_small() is not hidden, so the act's number can stay up after
    // the walk.
    stage.ui_scene()->act()->hide(WORD_FADE_SECONDS);
    stage.intro_list()->hide();
}

void state_run_current_act_gate_before::enter(stage_ingame_abstract* in_stage) {
    if (!is_dungeon_stage(in_stage)) return;
    total_time_ = 0;
    // The duration is in game time, like the total_time_ it is compared with: a speed factor of 2
    // doubles it, and the gate still takes GATE_SECONDS of real time. The plan then fills
    // velocity_ and accel_ to cover GATE_DISTANCE in that time and end at GATE_END_VEL.
    duration_ = GATE_SECONDS * speed_factor();
    approach::plan(GATE_DISTANCE, duration_, GATE_END_VEL, velocity_, accel_);
    // The angel stays hidden as the run's start left it: only the boss run shows it.
    mode_rules::of(in_stage).boss_pieces().show_then_place_gateway(GATEWAY_Y);
    // Breaks up the marching line that reset_character formed: units return to their own home
    // spots while the gate comes in.
    const auto go_home = [in_stage](obj::unit::unit& in_unit) {
        in_stage->controller()->move_unit_force(&in_unit, {in_unit.home_x(), in_unit.home_y()}, HOME_MIN, HOME_MAX);
    };
    if (!in_stage->hero()->is_dead()) go_home(*in_stage->hero());
    for_each_unit(*in_stage->pet_list(), go_home);
}

void state_run_current_act_gate_before::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_dungeon_stage(in_stage)) return;
    // Not kept from frame to frame, because this walk ends by time and not by distance.
    double moved = 0;
    const double step = approach::step(velocity_, accel_, moved, in_elapsed_time);
    stage_dungeon& stage = as_dungeon(in_stage);
    // These are the calls of scroll_walk without update_intro, as the intro list was hidden on
    // leaving the magic print walk.
    stage.update_bg(step);
    stage.move_result(step);
    stage.move_tomb_list(step);
    total_time_ += in_elapsed_time;
    if (total_time_ < duration_) return;
    hand_over(state_bridge::getInstance(), in_stage, WAVE_PAUSE, enter_state<state_make_monster>);
}

} // namespace packbound::stages::dungeon
