/*
 * Carries a stage through its boss room: the music, the run along the corridor, the entry through
 * the gateway, the team's line-up, the monsters' showing, and later the clear and the opening of
 * the gate. A timed state's begin sets the scene and returns the state's length; its step, where
 * there is one, moves things frame by frame. The states share the scenery in boss_pieces(), so the
 * entry scrolls on from where the run left the room, and the monster state reveals what the entry
 * hid.
 */
#include "game/stages/ingame_abstract/state/boss_room_states.h"

#include "engine/runtime/log.h"
#include "engine/tween/tween.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/notice/notice_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/sound/sound_manager.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/boss_room_pieces.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/ui/theme.h"

namespace packbound::stages {
namespace {

constexpr double ENTER_DISTANCE = enter_boss_stage_abstract::DISTANCE;
constexpr double GATEWAY_Y = -1878;
constexpr double FILE_HERO_Y = 724;
constexpr double FILE_FIRST_PET_Y = FILE_HERO_Y + 105;
constexpr double FILE_PITCH = 100;
constexpr int FILE_COUNT = 3;
constexpr double TORCH_LINE_Y = -250;
constexpr double UNIT_MOVE_DURATION = ready_battle_boss_stage_abstract::UNIT_MOVE_DURATION;
constexpr double TEAM_TOP_Y = 835;
constexpr double ESCORT_FLASH_SECONDS = 1.3;
constexpr double BREATH_SECONDS = 0.3;

void scroll_toward_boss(stage_ingame_abstract* in_stage, double in_step) {
    scroll_ground(in_stage, in_step, false);
    mode_rules::of(in_stage).boss_pieces().move_boss_pieces(in_step);
}

// Durations come in game seconds, and dividing by speed_factor() gives the tween its real ones:
// 1.5 at a factor of 2 takes 0.75. Earlier tweens are killed first, since one still running could
// pull the unit to another place.
void file_up(obj::unit::unit& in_unit, double in_y, double in_duration) {
    in_unit.set_idle();
    engine::kill_tweens_of(&in_unit);
    engine::tween_to(&in_unit, in_duration / speed_factor()).x(enums::CENTER_X()).y(in_y).ease(engine::easing::linear);
}

} // namespace

void init_boss_stage_abstract::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    sound_manager::getInstance().play_bgm(sound_enum::BGM_INGAME_BOSS_PHASE3,
                                          sound_enum::BGM_VOLUMN_INGAME_BOSS_PHASE3);
}

void init_boss_stage_abstract::execute(stage_ingame_abstract* in_stage, double /*in_elapsed_time*/) {
    if (owns(in_stage)) finish(in_stage);
}

double run_boss_stage_abstract::begin(stage_ingame_abstract* in_stage) {
    // The run covers 1700 and the entry 1400, which makes the 3100 that the gate starts above its
    // place. Changing one distance alone would leave the room off its battle place, so the build
    // stops instead.
    static_assert(BOSS_GATE_DISTANCE == DISTANCE + ENTER_DISTANCE, "the gate arrives at its place");
    const boss_room_pieces pieces = mode_rules::of(in_stage).boss_pieces();
    in_stage->hero()->return_home(UNIT_MOVE_DURATION);
    in_stage->pet_list()->return_home(UNIT_MOVE_DURATION);
    // The usual length is still returned here, so the timed state keeps its eight seconds, but
    // set_off is skipped.
    if (!pieces.gate) {
        // A broken set-up: the run stands still rather than scroll on at a speed left from before.
        velocity_ = 0;
        accel_ = 0;
        engine::report_problem("[state_run_boss_stage] show_boss_gate is null");
        return DURATION;
    }
    pieces.gate->show();
    pieces.gate->reset(-BOSS_GATE_DISTANCE);
    if (pieces.boss_room) pieces.boss_room->show(-BOSS_GATE_DISTANCE);
    if (shows_gateway_before_placing())
        pieces.show_then_place_gateway(GATEWAY_Y, true);
    else
        pieces.show_gateway(GATEWAY_Y, true);
    approach::plan(DISTANCE, DURATION, 0, velocity_, accel_);
    set_off(in_stage);
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    return DURATION;
}

void run_boss_stage_abstract::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    double moved = 0;
    // The distance in moved is dropped after each frame, because the run ends on its clock and not
    // at a place.
    const double step = approach::step(velocity_, accel_, moved, in_elapsed_time);
    in_stage->update_game(in_elapsed_time, false);
    scroll_toward_boss(in_stage, step);
}

void run_boss_stage_abstract::exit(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
}

double enter_boss_stage_abstract::begin(stage_ingame_abstract* in_stage) {
    light_torches_ = {};
    vel_ = ENTER_DISTANCE / DURATION;
    in_stage->monster_list()->refresh_pos(true);
    // The living monsters are placed above their homes; a dead one stays as it lies.
    for_each_unit(*in_stage->monster_list(), [this](obj::monster::monster& in_monster) {
        if (in_monster.is_dead()) return;
        // The entry scrolls the monsters down by 1400 in all, so starting that far above home
        // brings them there as it ends: a home y of 300 starts at -1100.
        in_monster.set_position(in_monster.home_x(), in_monster.home_y() - ENTER_DISTANCE);
        if (!in_monster.is_boss())
            in_monster.hide();
        else if (sets_boss_idle())
            in_monster.set_idle();
        else
            in_monster.ani_idle();
    });
    // The walk starts first; filing up then sets everyone idle on the way to the places.
    start_walking(in_stage, enums::FPS_NORMAL);
    mode_rules::of(in_stage).boss_pieces().gateway_door->ani_open();
    file_up(*in_stage->hero(), FILE_HERO_Y, DURATION_RESET_POS);
    int place = 0;
    for_each_unit(*in_stage->pet_list(), [&](obj::unit::unit& in_pet) {
        // Three files behind the hero; any further pet joins the first.
        const int file = place < FILE_COUNT ? place : 0;
        ++place;
        // The first three pets go to 829, 929 and 1029, below the hero at 724; a fourth gets file
        // 0 and so 829 again.
        file_up(in_pet, FILE_FIRST_PET_Y + FILE_PITCH * file, DURATION_RESET_POS);
    });
    return DURATION;
}

void enter_boss_stage_abstract::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    const boss_room_pieces pieces = mode_rules::of(in_stage).boss_pieces();
    bg_boss_stage* const room = pieces.boss_room;
    // The run and the entry end by time, so the room stands near its place, not on it to the unit.
    const double step = std::max(0.0, vel_ * in_elapsed_time);
    // The mode's own pieces, such as the dungeon's magic print, stay where the run left them.
    mode_rules::of(in_stage).update_bg(step, false);
    // Monsters, tombs and room pieces take the same step as the background, or they would drift
    // apart while the view scrolls.
    in_stage->monster_list()->move_monster(step);
    in_stage->move_tomb_list(step);
    pieces.move_room_pieces(step);
    // The room comes in near -1400 and passes -250 after about 1150 units, some 4.5 seconds into
    // the 5.5 at this pace. The latch is cleared in begin, so each entry can light the torches
    // again.
    if (room && light_torches_.when(room->y() >= TORCH_LINE_Y)) room->set_visible_torch(true);
}

double ready_battle_boss_stage_abstract::begin(stage_ingame_abstract* in_stage) {
    in_stage->pet_list()->refresh_pos(false, TEAM_TOP_Y);
    in_stage->hero()->return_home(UNIT_MOVE_DURATION);
    in_stage->pet_list()->return_home(UNIT_MOVE_DURATION);
    // A cast to a reference throws std::bad_cast when the HUD is not a boss_stage_holder, so a
    // mode that uses this state needs a HUD of that kind, and not a null one.
    dynamic_cast<boss_stage_holder&>(*mode_rules::of(in_stage).shared_hud()).boss_stage()->show();
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    return UNIT_MOVE_DURATION;
}

void ready_battle_boss_stage_abstract::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    in_stage->update_game(in_elapsed_time, false);
}

// The notice looks only at the first monster in the list: if that one is not the boss, the state
// runs its three seconds without naming anybody.
double monster_ready_abstract::begin(stage_ingame_abstract* in_stage) {
    obj::monster_list& monsters = *in_stage->monster_list();
    monsters.show_hp_gauge();
    for_each_unit(monsters, [](obj::unit::unit& in_monster) {
        // The entry hid the living escort but not the boss, so the boss is passed over here and
        // gets no flash.
        if (in_monster.is_dead() || in_monster.visible()) return;
        in_monster.show();
        in_monster.bright_ani(ESCORT_FLASH_SECONDS, 1);
    });
    // A boss that its table does not know has no name to tell.
    if (const obj::monster::monster* const first = monsters.get_item(0);
        first && first->is_boss() && obj::monster_table::getInstance().get_data_using_index(first->index()))
        notice_manager::getInstance().show_notice(boss_notice(in_stage, *first), notice::POSITION_TOP,
                                                  theme::NOTICE_ALERT);
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    return DURATION;
}

void monster_ready_abstract::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    in_stage->update_monster(in_elapsed_time, false);
}

// The breath's next_state puts its length back to 0, so this relies on hand_over setting what
// follows first and the 0.3 seconds after it.
void monster_ready_abstract::finish(stage_ingame_abstract* in_stage) {
    hand_over(breath(), in_stage, BREATH_SECONDS, resume_battle);
}

// The boss panel appears only when its refresh returns true. The gate's light comes on whether or
// not the mode shuts the slab.
void monster_ready_abstract::exit(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    if (in_stage->boss_info()->refresh(in_stage->monster_list()->get_boss())) in_stage->boss_info()->show();
    boss_gate& gate = *mode_rules::of(in_stage).boss_pieces().gate;
    if (closes_gate_for_battle()) gate.door()->close();
    gate.set_visible_light(true);
}

double boss_stage_clear_abstract::begin(stage_ingame_abstract* in_stage) {
    mode_rules::of(in_stage).boss_pieces().gate->door()->set_eye_blue();
    stand_still(in_stage);
    // The mode books the clear before the event goes out, so whoever refreshes the speed on it
    // finds the books up to date.
    book_clear(in_stage);
    announce(game_enum::EVENT_REFRESH_SPEED);
    return DURATION;
}

double boss_gate_open_abstract::begin(stage_ingame_abstract* in_stage) {
    mode_rules::of(in_stage).boss_pieces().gate->door()->open();
    stand_still(in_stage);
    // The length is the one the caller set, so it must be given before the state is entered.
    return hand_over_state::begin(in_stage);
}

} // namespace packbound::stages
