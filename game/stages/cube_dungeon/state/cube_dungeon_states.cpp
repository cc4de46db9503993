/*
 * Carries a run through its states: title, lobby, monsters, battle, then the clear or the fail
 * ending, and last the result. Timed gaps are spent in state_bridge, which enters the next state
 * when its time is up. A fallen team passes through state_revival_wait, which offers a revival or
 * gives the run up. The states are shared instances, so what they remember is set back on entry,
 * and they check that the stage is the vault before casting to it. Both endings lead to
 * state_result, where the reward is paid.
 */
#include "game/stages/cube_dungeon/state/cube_dungeon_states.h"

#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/cube_dungeon/brain.h"
#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"
#include "game/stages/cube_dungeon/stage_cube_dungeon.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/ui/popup/args/dungeon_revival_confirm_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/theme.h"

namespace packbound::stages::cube_dungeon::state {
namespace {

/// The stage a state or the controller works for, once its owner is known to be the vault.
stage_cube_dungeon& as_cube(stage_ingame_abstract* in_stage) { return static_cast<stage_cube_dungeon&>(*in_stage); }

constexpr double TITLE_SHOW_SECONDS = 2;
constexpr double TITLE_FADE_SECONDS = 1;
// Longer than the title's fade of 1 second, which starts as the title state is left, so the lobby
// opens about half a second after the title has gone.
constexpr double AFTER_TITLE_SECONDS = 1.5;
constexpr double AFTER_CLEAR_SECONDS = 4;
constexpr double CLEAR_WORD_FADE_SECONDS = 1;
constexpr double OFFER_SECONDS = 1;
constexpr double MONSTER_RETURN_SECONDS = 1.7;
/// How far below their homes the party waits for the run.
constexpr double BELOW_HOME = 100;
constexpr int MAX_PAID_REVIVALS = 2;
/// The act by which the dungeons' revival confirmation prices a revival here: always the dearest.
constexpr int REVIVAL_CONFIRM_ACT = 10;

// A null stage answers false as well, so this check covers both cases before as_cube casts without
// one.
bool is_vault(stage_ingame_abstract* in_stage) { return dynamic_cast<stage_cube_dungeon*>(in_stage) != nullptr; }

using logic::cube_dungeon::cube_dungeon_manager;

// Null when the current dungeon index has no row. The cast of the brain holds only for the vault's
// own stage, so call this from states that own it.
const contents::cube_dungeon::logic::data::cube_dungeon_data* current_row(stage_ingame_abstract* in_stage) {
    return static_cast<const brain*>(in_stage->brain())
        ->get_dungeon_data(cube_dungeon_manager::getInstance().dungeon_index);
}

// Called as either ending begins, and a run reaches just one of them, so a finished run is charged
// once. Waiting for a revival charges nothing.
void charge_buff_dolls() { logic::buff_doll::buff_doll_time_manager::getInstance().sub_remain_time(); }

} // namespace

using namespace intro;
using namespace battle;
using namespace result;

bool state_bridge::owns(stage_ingame_abstract* in_stage) const { return is_vault(in_stage); }
bool state_idle::owns(stage_ingame_abstract* in_stage) const { return is_vault(in_stage); }
bool state_intro_title_show::owns(stage_ingame_abstract* in_stage) const { return is_vault(in_stage); }
bool state_change_mode_ready::owns(stage_ingame_abstract* in_stage) const { return is_vault(in_stage); }
bool state_make_monster::owns(stage_ingame_abstract* in_stage) const { return is_vault(in_stage); }
bool state_monster_appear::owns(stage_ingame_abstract* in_stage) const { return is_vault(in_stage); }
bool state_battle::owns(stage_ingame_abstract* in_stage) const { return is_vault(in_stage); }
bool state_dungeon_clear::owns(stage_ingame_abstract* in_stage) const { return is_vault(in_stage); }
bool state_dungeon_fail::owns(stage_ingame_abstract* in_stage) const { return is_vault(in_stage); }

// Works from each unit's home and not from where it stands, so calling it again does not push the
// party further down: a home at y 300 gives 400 each time. The fail ending uses it too.
bool intro::state_intro_title_show::set_unit_pos(stage_ingame_abstract* in_stage) {
    const auto below_home = [](obj::unit::unit& in_unit) {
        in_unit.set_position(in_unit.home_x(), in_unit.home_y() + BELOW_HOME);
    };
    below_home(*in_stage->hero());
    // Without a pet list the hero stands there alone.
    if (in_stage->pet_list()) for_each_unit(*in_stage->pet_list(), below_home);
    return true;
}

double intro::state_intro_title_show::begin(stage_ingame_abstract* in_stage) {
    // The state instance outlives the run, so without this the title would not show again on a
    // retry.
    title_ = {};
    set_unit_pos(in_stage);
    in_stage->hero()->refresh();
    announce(game_enum::EVENT_PLAY_BGM);
    announce(game_enum::EVENT_REFRESH_SPEED);
    return TITLE_SECONDS;
}

void intro::state_intro_title_show::step(stage_ingame_abstract* in_stage, double) {
    // step runs over and over, but the latch lets the title's show through once, when 2 seconds
    // have passed.
    if (title_.when(total_time() >= TITLE_SHOW_SECONDS))
        as_cube(in_stage).ui_scene()->title()->show(TITLE_FADE_SECONDS);
}

void intro::state_intro_title_show::finish(stage_ingame_abstract* in_stage) {
    hand_over_timed(state_bridge::getInstance(), in_stage, AFTER_TITLE_SECONDS, enter_state<state_intro>);
}

void intro::state_intro_title_show::exit(stage_ingame_abstract* in_stage) {
    // exit can be called for a stage that is not the vault, and the cast below would then be
    // wrong.
    if (!owns(in_stage)) return;
    as_cube(in_stage).ui_scene()->title()->hide(TITLE_FADE_SECONDS);
}

void intro::state_intro::enter(stage_ingame_abstract* in_stage) {
    if (!is_vault(in_stage)) return;
    // The run now rests in this state until the dungeon start event, which the controller answers
    // by changing to state_make_monster.
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_LOBBY);
}

void intro::state_intro::exit(stage_ingame_abstract* in_stage) {
    if (is_vault(in_stage)) in_stage->controller()->set_visible_ui(true);
}

bool battle::state_make_monster::reserve_wave(stage_ingame_abstract* in_stage, bool /*in_is_retry*/) {
    const auto* const row = current_row(in_stage);
    // Without the dungeon's row nothing is made, and the run waits here.
    if (!row) return true;
    // One reservation for each entry, all at the row's single level, so an index listed twice
    // makes two monsters. The retry flag plays no part: the whole wave is made each time.
    for (const int monster : row->monster_index_vec())
        in_stage->monster_list()->reserve_item_to_make(monster, row->monster_lv(), obj::monster_enum::TYPE_NORMAL,
                                                       nullptr);
    return true;
}

void battle::state_battle::on_failed(stage_ingame_abstract* in_stage) {
    // No bridge here: the wait state keeps the field moving itself and decides how the run goes
    // on.
    in_stage->state_machine()->change_state(&engine::instance<state_revival_wait>());
}

void battle::state_battle::on_wave_cleared(stage_ingame_abstract* in_stage) {
    game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
    // This is what marks the run as cleared: did_clear needs a wave_phase of at least 2, so a run
    // at 1 passes with this step. Without it, take_reward in the result state would pay nothing.
    ++in_stage->game_data_abstract()->wave_phase;
    hand_over_timed(state_bridge::getInstance(), in_stage, AFTER_CLEAR_SECONDS, enter_state<state_dungeon_clear>);
}

void battle::state_battle::tell_wave_cleared(stage_ingame_abstract* in_stage) {
    as_cube(in_stage).ui_scene()->result_clear()->show(CLEAR_WORD_FADE_SECONDS);
}

void battle::state_revival_wait::enter(stage_ingame_abstract* in_stage) {
    if (!is_vault(in_stage)) return;
    // Time and latch start afresh for each fall; otherwise a second fall in the same run would get
    // no offer.
    total_time_ = 0;
    offer_ = {};
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_FAIL_NOTICE), notice::POSITION_TOP,
                                              theme::NOTICE_FAIL);
    in_stage->monster_list()->return_home(MONSTER_RETURN_SECONDS);
    in_stage->bullet_list()->reset();
    in_stage->controller()->set_visible_ui(false);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void battle::state_revival_wait::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_vault(in_stage)) return;
    // Counts real time and not the elapsed time passed in, so the offer comes after the same wait
    // whatever the game speed.
    total_time_ += real_elapsed_time();
    // The monsters are still walking home when the offer opens at 1 second, as their return is
    // given 1.7, so they are updated before and after it.
    in_stage->update_monster(in_elapsed_time, false);
    // Past this line the code runs once per fall. Without the latch a popup would be asked for on
    // every frame.
    if (!offer_.when(total_time_ >= OFFER_SECONDS)) return;
    const obj::item_manager& items = obj::item_manager::getInstance();
    // A revival stone comes first, if one is held and none has been used. Otherwise a paid revival
    // is offered while revival_count is 0 or 1; at 2 the run fails without a question.
    if (!items.did_use_revival_item() && items.get_count(obj::item_enum::TYPE_REVIVAL_STONE) > 0)
        popup_manager::getInstance().show(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
    else if (in_stage->game_data_abstract()->revival_count < MAX_PAID_REVIVALS)
        popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM, {.act = REVIVAL_CONFIRM_ACT});
    else
        in_stage->state_machine()->change_state(&engine::instance<state_dungeon_fail>());
}

double result::state_dungeon_clear::begin(stage_ingame_abstract* in_stage) {
    in_stage->controller()->gain_all_reward();
    in_stage->tomb_list()->reset();
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    // The party stays where the wave fell; a fallen hero rises just below the screen, its tomb already gone.
    in_stage->controller()->revival_hero_after_battle();
    in_stage->hero()->show_front();
    in_stage->pet_list()->show_front();
    charge_buff_dolls();
    return ENDING_SECONDS;
}

void result::state_dungeon_clear::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_result>());
}

double result::state_dungeon_fail::begin(stage_ingame_abstract* in_stage) {
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    in_stage->tomb_list()->reset();
    in_stage->monster_list()->clear_items(false);
    in_stage->enemy_game_obj_list()->clear_items(false);
    in_stage->reward_list()->reset_item_vec();
    in_stage->hero()->reset();
    in_stage->pet_list()->refresh(true, false, false);
    // Comes after the hero's reset and the pets' refresh, so that the place below home is the one
    // that stands.
    state_intro_title_show::set_unit_pos(in_stage);
    charge_buff_dolls();
    return ENDING_SECONDS;
}

void result::state_dungeon_fail::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_result>());
}

void result::state_result::enter(stage_ingame_abstract* in_stage) {
    if (!is_vault(in_stage)) return;
    // Called for both endings: after a failed run did_clear is false and nothing is paid, and a
    // second call pays nothing either. It comes before the result popup is asked for, so the grant
    // is settled by then.
    as_cube(in_stage).game_data()->take_reward();
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_RESULT);
    stand_still(in_stage);
    obj::hero::hero& hero = *in_stage->hero();
    // Both endings meet here, so ending the berserker mode and the buffs of hero and pets in this
    // one place covers a cleared and a failed run.
    hero.berserker_mode_end(-1);
    hero.unclocking();
    hero.reset_buff();
    in_stage->pet_list()->berserker_mode_end();
    in_stage->pet_list()->reset_buff();
    // After a fall the HUD is already hidden; after a clear this is what hides it. Leaving the
    // lobby in the next run shows it again.
    in_stage->controller()->set_visible_ui(false);
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

} // namespace packbound::stages::cube_dungeon::state
