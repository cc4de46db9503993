// The entrance of a run, from the team below the screen to the first gate. Its fixed times are real seconds, so
// each state stretches them by the speed factor as it begins.

#include "game/stages/game/state/intro/intro_states.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dungeon/data/dungeon_data.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/story_note/story_note_data_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/reward/ui/reward_abstract.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/dungeon/scene/ui_scene.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/stages/dungeon/state/states.h"
#include "game/stages/game/scene/boss_room_pieces.h"
#include "game/stages/game/state/result/result_states.h"

#include <algorithm>

namespace packbound::stages::dungeon {

void state_idle::enter(stage_ingame_abstract* in_stage) {
    if (is_dungeon_stage(in_stage)) idle_state_abstract::enter(in_stage);
}

namespace {

/// The row of the chosen dungeon, or null.
const logic::dungeon::data::dungeon_data* chosen_dungeon_row() {
    return logic::dungeon::data::local_data::getInstance().get_data_using_index(
        logic::dungeon::dungeon_manager::getInstance().dungeon_index);
}

// Added to the hero's base y, and y grows downwards, so the team halts below its usual place.
constexpr double START_LINE_BELOW_BASE = 150;
constexpr double ENTRANCE_Y = -1500;
constexpr double GATE_SCROLL_END_VEL = 100;
constexpr double GATEWAY_Y = -1500;
constexpr double TITLE_PAUSE = 0.5;
constexpr double TITLE_FADE_SECONDS = 1;
constexpr double TAKE_PAUSE = 1.5;

// Granted at once, so that a run that is left here keeps it; it waits on the field to be picked up.
void drop_once(stage_ingame_abstract* in_stage, int in_type, int in_index, position in_place) {
    // The grant decides: when it is refused nothing is laid on the field, and
    // state_intro_item_take has nothing to wait for.
    if (!obj::reward_manager::getInstance().take_reward(in_type, in_index, 1)) return;
    in_stage->reward_list()->make(in_type, in_index, 1, in_place.x(), in_place.y(), in_place.x(), in_place.y());
}

} // namespace

// The same product as begin returns, so the planned and the actual length agree: at a speed factor
// of 2, 1.5 real seconds become 3 of stage time.
double state_intro::planned_length(stage_ingame_abstract*) const { return DURATION * speed_factor(); }

double state_intro::begin(stage_ingame_abstract* in_stage) {
    stage_dungeon& stage = as_dungeon(in_stage);
    // The campaign's start line serves the dungeon too.
    stages::game::state::intro::state_intro::set_unit_pos(in_stage);
    stage.hero()->refresh();
    // The ground stays hidden behind the entrance until state_intro_run_gate places and shows it.
    stage.bg()->hide();
    // The entrance is put at its starting height before it is shown, so it never appears at an old
    // place.
    stage.intro_list()->reset(ENTRANCE_Y);
    stage.intro_list()->show();
    announce(game_enum::EVENT_PLAY_BGM);
    announce(game_enum::EVENT_REFRESH_SPEED);
    return DURATION * speed_factor();
}

void state_intro::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_intro_run>());
}

void state_intro_run::enter(stage_ingame_abstract* in_stage) {
    if (!is_dungeon_stage(in_stage)) return;
    did_arrive_ = false;
    // Dividing here cancels the speed-up of stage time: at a factor of 2 the speed is 375 a stage
    // second, and two of those pass in a real second, which gives 750 again.
    speed_ = VEL / speed_factor();
    dest_y_ = game::state::result::state_stage_clear::get_hero_base_pos(in_stage->hero())->y() + START_LINE_BELOW_BASE;
    in_stage->hero()->ani_walk();
}

// Takes a positive step as upwards and negates it for the list, whose y grows downwards. It is
// static because state_go_to_next moves the pets with it as well. A missing or empty list moves
// nothing and returns false.
bool state_intro_run::move_pet(stage_ingame_abstract* in_stage, double in_step) {
    obj::pet_list* const pets = in_stage->pet_list();
    if (!pets || pets->pet_count() == 0) return false;
    return pets->move_pet(-in_step);
}

void state_intro_run::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_dungeon_stage(in_stage)) return;
    const double step = speed_ * in_elapsed_time;
    // Arrival is tested before the move, so the hero may end up to one step above the line. With a
    // speed of 375 and a frame of 0.02 s, that is at most 7.5 units.
    did_arrive_ = did_arrive_ || in_stage->hero()->y() < dest_y_;
    if (did_arrive_) {
        in_stage->state_machine()->change_state(&engine::instance<state_intro_run_gate>());
        return;
    }
    // Hero and pets move by the same step, so the formation set by set_unit_pos is kept.
    in_stage->hero()->set_y(in_stage->hero()->y() - step);
    move_pet(in_stage, step);
}

double state_intro_run_gate::planned_length(stage_ingame_abstract*) const { return DURATION * speed_factor(); }

double state_intro_run_gate::begin(stage_ingame_abstract* in_stage) {
    stage_dungeon& stage = as_dungeon(in_stage);
    const double duration = DURATION * speed_factor();
    // Sets the starting speed and its change so that the scroll covers its distance in the
    // stretched time and ends at the slow final speed. The average is 1350 / 2.5 = 540 units a
    // second at a factor of 1, and 270 at a factor of 2.
    approach::plan(MOVE_DISTANCE, duration, GATE_SCROLL_END_VEL, velocity_, accel_);
    // The ground's lowest picture waits just above the screen, to follow the entrance down.
    stage.bg()->reset(stage.bg()->img_height() + enums::HEIGHT());
    // Shown only after the reset above, so the ground appears in its waiting place and not where
    // an earlier run left it.
    stage.bg()->show();
    mode_rules::of(in_stage).boss_pieces().show_then_place_gateway(GATEWAY_Y);
    stage.deco_scene()->magic_print()->hide();
    // The team stays on its line, still in the walk it came up with, while the entrance comes down to it.
    return duration;
}

void state_intro_run_gate::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    // Starts from 0 on each frame and is dropped afterwards: this state ends by its time, so it
    // keeps no total of the distance.
    double moved = 0;
    const double step = approach::step(velocity_, accel_, moved, in_elapsed_time);
    // Both calls get the same step, so the entrance and the rest of the scene scroll together
    // without drifting apart.
    as_dungeon(in_stage).update_intro(step);
    as_dungeon(in_stage).move_result(step);
}

// The bridge holds the pause between the two states, so the title's own time begins only after it.
void state_intro_run_gate::finish(stage_ingame_abstract* in_stage) {
    hand_over_timed(state_bridge::getInstance(), in_stage, TITLE_PAUSE, enter_state<state_intro_title_show>);
}

double state_intro_title_show::planned_length(stage_ingame_abstract*) const { return DURATION * speed_factor(); }

double state_intro_title_show::begin(stage_ingame_abstract* in_stage) {
    as_dungeon(in_stage).ui_scene()->title()->show(TITLE_FADE_SECONDS);
    return DURATION * speed_factor();
}

void state_intro_title_show::finish(stage_ingame_abstract* in_stage) {
    hand_over_timed(state_bridge::getInstance(), in_stage, TAKE_PAUSE, enter_state<state_intro_item_take>);
}

// The title is hidden on leaving, not in finish, so it also goes when something else changes the
// state. After a normal finish it fades while the bridge waits for the items.
void state_intro_title_show::exit(stage_ingame_abstract* in_stage) {
    if (!is_dungeon_stage(in_stage)) return;
    as_dungeon(in_stage).ui_scene()->title()->hide(TITLE_FADE_SECONDS);
}

void state_intro_item_take::enter(stage_ingame_abstract* in_stage) {
    if (!is_dungeon_stage(in_stage)) return;
    const auto* const dungeon = chosen_dungeon_row();
    // Without a row nothing drops, and execute then waits only for what already lies on the field.
    if (!dungeon) return;
    // A negative index means that the dungeon has no story note. One that the player already has
    // isn't dropped again.
    if (dungeon->story_note_index() >= 0 &&
        !logic::story_note::story_note_data_manager::getInstance().is_exist(dungeon->story_note_index()))
        drop_once(in_stage, obj::reward_enum::TYPE_STORY_NOTE, dungeon->story_note_index(), STORY_NOTE_POS);
    auto& decks = logic::deck::info::deck_info_manager::getInstance();
    // The deck drops only if it is neither complete nor held as an item, so a later run of the
    // same dungeon doesn't grant a second one.
    if (dungeon->boss_deck_index() >= 0 && !decks.is_complete(dungeon->boss_deck_index()) &&
        !decks.get_item(dungeon->boss_deck_index()))
        drop_once(in_stage, obj::reward_enum::TYPE_DECK, dungeon->boss_deck_index(), BOSS_DECK_POS);
}

void state_intro_item_take::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_dungeon_stage(in_stage)) return;
    // The whole reward list is watched, not just the two items dropped here. If it is empty from
    // the start, the gate opens on the first frame.
    if (in_stage->reward_list()->data().empty())
        in_stage->state_machine()->change_state(&engine::instance<state_gate_open>());
}

} // namespace packbound::stages::dungeon
