/*
 * Opens a run, from the placing of the team to the first wave. The first state puts the team, the
 * ground and the intro strip at their starting points and hands over within its own entry. The
 * second moves the team up to its run line, and after that moves the world instead: floor, intro
 * strip and the last result scroll by one common step. When the strip stops, the wave maker takes
 * over. Both states do nothing on a stage that is not the field's.
 */
#include "game/stages/game/state/intro/intro_states.h"

#include "game/logic/game/game_enum.h"
#include "game/obj/hero/hero.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/intro/intro_list.h"
#include "game/stages/game/scene/field_layers.h"
#include "game/stages/game/scene/ui_scene.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/game/state/battle/battle_states.h"
#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages::game::state::intro {
namespace {

using battle::state_make_monster;

bool owns(stage_ingame_abstract* in_stage) { return battle::field_states::owns(in_stage); }

constexpr double START_WORD_FADE_SECONDS = 1;
// The largest double, so no real duration reaches it and the walk home is not cut short by time.
constexpr double NO_TIME_LIMIT = std::numeric_limits<double>::max();

} // namespace

bool state_intro::set_unit_pos(stage_ingame_abstract* in_stage) {
    if (!in_stage) return false;
    // The qualifier is needed: inside the class the bare name finds this very method, which would
    // call itself without end.
    stages::set_unit_pos(in_stage);
    return true;
}

void state_intro::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    set_unit_pos(in_stage);
    in_stage->hero()->refresh();
    stage_field& field = as_field(in_stage);
    // A stage may have no ground yet; the intro strip, by contrast, must exist.
    if (bg_list_abstract* const ground = field.bg()) ground->reset(0);
    game::intro::intro_list& intro = *field.intro_list();
    intro.show();
    intro.reset(0);
    in_stage->state_machine()->change_state(&engine::instance<state_intro_run>());
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void state_intro_run::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    hero_dest_y_ = game_enum::get_run_dest_y(in_stage->hero()->range());
    const double factor = speed_factor();
    total_time_ = 0;
    // Times are divided by the factor and the velocity is multiplied by it, so the cues fall at
    // the same distance at any speed. At factor 2 the word comes after 0.35 seconds instead of
    // 0.7, at twice the velocity.
    show_game_start_ui_time_ = SHOW_GAME_START_UI_TIME / factor;
    refresh_pos_time_ = REFRESH_POS_TIME / factor;
    // The singleton still holds the last run's cues and arrival, which would otherwise suppress
    // them in this one.
    start_word_ = walk_home_ = {};
    has_arrived_ = false;
    velocity_ = RUN_VEL * factor;
    set_off_for_wave(in_stage, as_field(in_stage).ui_scene()->minimap());
    in_stage->hero()->ani_walk();
    announce(game_enum::EVENT_PLAY_BGM);
    in_stage->controller()->set_fps(enums::FPS_FAST);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void state_intro_run::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!owns(in_stage)) return;
    total_time_ += in_elapsed_time;
    if (start_word_.when(total_time_ >= show_game_start_ui_time_))
        as_field(in_stage).ui_scene()->game_start()->show(START_WORD_FADE_SECONDS);
    const double step = velocity_ * in_elapsed_time;
    // Arrival sticks: once it is true, the short circuit keeps the team from being stepped again.
    // A hero already above the line, at a smaller y, counts as arrived without a step.
    has_arrived_ = has_arrived_ || in_stage->hero()->y() < hero_dest_y_ || !step_to_run_line(in_stage, step);
    // Nothing scrolls before arrival. The walk home below therefore waits for both its time and
    // the arrival, whichever is later.
    if (!has_arrived_) return;

    // The division gives back the speed factor taken on entry, so the walk keeps the pace of this
    // run even if the factor has changed since.
    if (walk_home_.when(total_time_ >= refresh_pos_time_)) walk_team_home(in_stage, NO_TIME_LIMIT, velocity_ / RUN_VEL);
    stage_field& field = as_field(in_stage);
    field.update_bg(step, false);
    field.intro_list()->move(step);
    field.move_result(step);
    if (field.intro_list()->is_stop()) in_stage->state_machine()->change_state(&engine::instance<state_make_monster>());
}

void state_intro_run::exit(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    // The last run's result strip, gateway and door are left behind.
    stage_field& field = as_field(in_stage);
    field.bg_scene()->result_scene()->set_visible(false);
    field.bg_scene()->gateway_scene()->hide();
    field.deco_scene()->door()->hide();
    // The clear of the last run hid the controls, so they come back here.
    in_stage->controller()->set_visible_ui(true);
}

} // namespace packbound::stages::game::state::intro
