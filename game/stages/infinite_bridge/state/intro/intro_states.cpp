/*
 * Takes the party from the entrance room to the first wave through four singleton states. The
 * first walks the hero and the pets up to the hero's line, and the second shows the title on its
 * own clock, then goes through state_bridge to the third. That one opens the lobby popup and has
 * no step of its own, so it waits to be moved on. The last scrolls the room away and ends in
 * state_make_monster. The singletons outlive a visit, so what a state counts or latches is set
 * afresh when it is entered.
 */
#include "game/stages/infinite_bridge/state/intro/intro_states.h"
#include "game/stages/infinite_bridge/state/result/result_states.h"

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/game/deco/door.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/infinite_bridge/scene/bg_scene.h"
#include "game/stages/infinite_bridge/scene/deco_scene.h"
#include "game/stages/infinite_bridge/scene/ui_scene.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"
#include "game/stages/infinite_bridge/state/battle/battle_states.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/util/result_places.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::infinite_bridge {
namespace {

/// The room's y on a screen 1024 high.
constexpr double ROOM_TOP = 500;
constexpr double TITLE_FADE_SECONDS = 1;
constexpr double TITLE_OUT_DELAY = 0.5;
constexpr double LOBBY_DELAY = 1.5;
constexpr double NO_TIME_LIMIT = std::numeric_limits<double>::max();

} // namespace

// Keeps the room 12 above the middle at every height: 500 on a screen 1024 high, and 500 + (640 -
// 512) = 628 on one 1280 high.
double state_intro_appear::calc_result_distance() { return ROOM_TOP + (enums::HEIGHT() * 0.5 - 512); }

std::optional<position> state_intro_appear::get_hero_base_pos(const obj::hero::hero* in_hero) {
    if (!in_hero) return std::nullopt;
    return result_places::get_hero_base_pos(*in_hero);
}

// The room fills the screen, with the gateway 1364 below it, out of sight.
void state_intro_appear::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    stage_infinite_bridge& bridge = as_bridge(in_stage);
    bg_scene* const bg = bridge.bg_scene();
    door* const gate_door = bridge.deco_scene() ? bridge.deco_scene()->door() : nullptr;
    // If one of the four is missing, the scenery is skipped as a whole, but the party still walks
    // in. The order inside matters: the gateway is placed from the room's y, and the door from the
    // gateway's position.
    if (bg && bg->result_scene() && bg->gateway_scene() && gate_door) {
        bg->result_scene()->show(calc_result_distance());
        bg->gateway_scene()->show();
        bg->gateway_scene()->set_y(bg->result_scene()->y() + game_enum::GATEWAY_SCENE_POS_OFFSET_AFTER_RESULT);
        gate_door->show();
        gate_door->set_pos_using_gate(bg->gateway_scene()->get_gateway_pos());
    }

    obj::hero::hero* const hero = in_stage->hero();
    // dest_y_ is set only when there is a hero. Without one it keeps an old value, which execute
    // never reads because it moves on first.
    if (const std::optional<position> base = get_hero_base_pos(hero)) {
        dest_y_ = base->y();
        hero->set_position(base->x(), game_enum::hero_btm_pos_y());
        hero->hide_hp_gauge();
        hero->hide_mp_gauge();
        hero->ani_walk();
        int slot = 0;
        for_each_unit(*in_stage->pet_list(), [&](obj::unit::unit& in_pet) {
            // The places are reckoned from the hero's starting y at the bottom, not from the line
            // he walks to, so the pets start in formation around him. Slots count from 0 in the
            // order of for_each_unit.
            const position place =
                *infinite_bridge::state::result::state_result::get_pet_base_pos(position{base->x(), hero->y()}, slot++);
            in_pet.set_position(place.x(), place.y());
            in_pet.hide_hp_gauge();
        });
    }
    announce(game_enum::EVENT_PLAY_BGM);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void state_intro_appear::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_bridge_stage(in_stage)) return;
    obj::hero::hero* const hero = in_stage->hero();
    if (!hero) {
        in_stage->state_machine()->change_state(&engine::instance<state_intro_title_show>());
        return;
    }
    // VEL is negative because y shrinks up the screen. Real time is used, so the passed stage time
    // has no effect on the pace: a frame of 0.02 s gives a step of -4.
    const double step = VEL * real_elapsed_time();
    hero->set_y(hero->y() + step);
    // The hero has already moved when this is tested. While he is still below the line, the pets
    // get the same step and the formation holds.
    if (hero->y() > dest_y_) {
        in_stage->pet_list()->move_pet(step);
        return;
    }
    // The last step of the hero is cut to the line, and the pets stand where they are for that frame.
    hero->set_y(dest_y_);
    hero->ani_idle();
    in_stage->state_machine()->change_state(&engine::instance<state_intro_title_show>());
}

double state_intro_title_show::begin(stage_ingame_abstract* /*in_stage*/) {
    // Armed again on each entry, or the title would come up on the first visit only.
    did_show_title_ = {};
    announce(game_enum::EVENT_REFRESH_SPEED);
    return DURATION;
}

// The title waits on the state's own clock, so a pause holds it back too.
void state_intro_title_show::step(stage_ingame_abstract* in_stage, double) {
    if (did_show_title_.when(total_time() >= TITLE_SHOW_DELAY))
        as_bridge(in_stage).ui_scene()->title()->show(TITLE_FADE_SECONDS);
}

void state_intro_title_show::finish(stage_ingame_abstract* in_stage) {
    hand_over_timed(state_bridge::getInstance(), in_stage, LOBBY_DELAY, enter_state<state_intro>);
}

void state_intro_title_show::exit(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    // The delay of 0.5 and the fade of 1 add up to 1.5, the same figure as LOBBY_DELAY. Keep the
    // two in step when changing either.
    as_bridge(in_stage).ui_scene()->title()->hide(TITLE_OUT_DELAY, TITLE_FADE_SECONDS);
}

void state_intro::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    game_data& run = *as_bridge(in_stage).game_data();
    // The floor at stage_level is still to be fought here, so the one below it is passed: 11 for
    // floor 12. state_result, coming after a clear, passes stage_level itself. It is set before
    // the popup opens, so the lobby can rely on it.
    run.set_rebirth_keeper_info(run.stage_level - 1);
    popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY);
}

// The lobby may have changed the team.
void state_intro::exit(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    if (in_stage->pet_pic()) in_stage->pet_pic()->reset();
}

void state_intro_run::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    hero_dest_y_ = game_enum::get_run_dest_y(in_stage->hero()->range());
    distance_ = enums::HEIGHT() * 0.5;
    move_distance_ = 0;
    total_time_ = 0;
    // The wait is divided and the pace multiplied by the same factor, so the team is sent home
    // after the same stretch at any speed: at factor 2, after 0.4 s at twice RUN_VEL. Both are
    // fixed on entry.
    time_refresh_pos_ = REFRESH_POS_TIME / speed_factor();
    did_refresh_pos_ = did_arrive_ = false;
    vel_ = RUN_VEL * speed_factor();
    set_off_for_wave(in_stage, as_bridge(in_stage).ui_scene()->minimap());
    in_stage->hero()->ani_walk();
    announce(game_enum::EVENT_PLAY_BGM);
    in_stage->controller()->set_fps(enums::FPS_FAST);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void state_intro_run::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ += in_elapsed_time;
    const double step = vel_ * in_elapsed_time;
    // Until the hero passes its row, it and the pets that lag behind step up; nothing else moves.
    did_arrive_ = did_arrive_ || in_stage->hero()->y() < hero_dest_y_ || !step_to_run_line(in_stage, step);
    // did_arrive_ latches, so step_to_run_line is not called again after arrival. The frame that
    // arrives also scrolls. total_time_ has been running since entry, so after a long step up the
    // team may be sent home on that very frame.
    if (!did_arrive_) return;

    move_distance_ += step;
    if (!did_refresh_pos_ && total_time_ >= time_refresh_pos_) {
        did_refresh_pos_ = true;
        walk_team_home(in_stage, NO_TIME_LIMIT, speed_factor());
    }
    stage_infinite_bridge& bridge = as_bridge(in_stage);
    bridge.update_bg(step);
    bridge.move_result(step);
    // The run ends after half a screen of scrolling, 640 on a screen 1280 high. The steps before
    // arrival do not count towards it.
    if (move_distance_ >= distance_) in_stage->state_machine()->change_state(&engine::instance<state_make_monster>());
}

// Takes down the room, gateway and door that state_intro_appear put up, and brings the game UI
// back for the fight. Being in exit, it also runs when the run is cut short.
void state_intro_run::exit(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    stage_infinite_bridge& bridge = as_bridge(in_stage);
    bridge.bg_scene()->result_scene()->hide();
    bridge.bg_scene()->gateway_scene()->hide();
    bridge.deco_scene()->door()->hide();
    in_stage->controller()->set_visible_ui(true);
}

} // namespace packbound::stages::infinite_bridge
