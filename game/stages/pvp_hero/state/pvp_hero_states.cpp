/*
 * Carries a duel from the search for an opponent to its result, each state doing its part and
 * handing the stage's state machine on. The timed states return their length from `begin`, act in
 * `step` and move on in `finish`; the others work in `enter`. A fight's end passes through the
 * shared bridge, which holds the field still before the win or lose state takes over, and both of
 * those lead to `state_result`. Each state asks whether the stage is the arena, either through
 * `owns` or at the top of `enter`, because the helpers below cast without checking.
 */
#include "game/stages/pvp_hero/state/pvp_hero_states.h"

#include <cmath>

#include "engine/runtime/numbers.h"
#include "game/contents/pvp_hero/logic/pvp_hero_connect_manager.h"
#include "game/contents/pvp_hero/logic/pvp_hero_enum.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/Session.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/pvp_hero/brain.h"
#include "game/stages/pvp_hero/scene/ui_scene.h"
#include "game/stages/pvp_hero/stage_pvp_hero.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/theme.h"

namespace packbound::stages::pvp_hero::state {
namespace {

/// The stage a state or the controller works for, once its owner is known to be the arena.
stage_pvp_hero& as_duel(stage_ingame_abstract* in_stage) { return static_cast<stage_pvp_hero&>(*in_stage); }

namespace duel_enum = logic::pvp_hero::pvp_hero_enum;
// The same wait is kept under two names, one in milliseconds and one in seconds; changing only one
// of them stops the build here.
static_assert(RESULT_READY_MS == duel_enum::RESULT_READY_DURATION * 1000);
using logic::pvp_hero::pvp_hero_manager;

/// A lost duel is told in plain red, not in the battle alerts' colour.
constexpr theme::color LOSE_NOTICE_COLOR = 0xFF0000;

constexpr double TITLE_FADE_SECONDS = 1;
constexpr double TITLE_HIDE_DELAY = 0.5;
// Both stand on the screen's one line, a little left of its middle.
constexpr double FIGHTER_X = 375;
constexpr double HERO_BELOW_CENTER = 400;
constexpr double ENEMY_ABOVE_CENTER = 250;
constexpr double APPROACH_VEL = 150;
constexpr double COUNTDOWN_FADE_SECONDS = 0.3;
/// The pause after the last blow, in battle seconds at the speed setting.
constexpr double AFTER_FIGHT_SECONDS = 2;
/// The experience range within which an opponent is matched.
constexpr int MATCH_RANGE = 30000;

pvp_hero_manager& duel() { return pvp_hero_manager::getInstance(); }
// A null stage gives false, as does a stage of another kind. Code past this test may use
// `as_duel`, whose cast checks nothing itself.
bool is_arena(stage_ingame_abstract* in_stage) { return dynamic_cast<stage_pvp_hero*>(in_stage) != nullptr; }
// The stage's HUD must exist by the time this is called, and its widgets are there only once it
// has joined the screen.
pvp_hero::scene::ui_scene& duel_ui(stage_ingame_abstract* in_stage) { return *as_duel(in_stage).ui_scene(); }
// The duel reserves a single monster, so the first one is the opponent. It may be missing, and
// callers test for null.
obj::monster::monster* enemy(stage_ingame_abstract* in_stage) { return in_stage->monster_list()->get_item(0); }

// The fight is over: the field stands still for a breath before the end is told.
// The bridge's time is set first, then what follows it.
void end_duel(stage_ingame_abstract* in_stage, battle_step in_next) {
    // One bridge object serves every fight, so both its time and its next step are written anew
    // each time.
    state_bridge& bridge = state_bridge::getInstance();
    // With a speed factor of 2 the bridge is given 4 battle seconds, so that a faster game does
    // not cut the pause short.
    bridge.duration(AFTER_FIGHT_SECONDS * speed_factor());
    bridge.hand_over_state::next_state(in_next);
    in_stage->state_machine()->change_state(&bridge);
}

// The bullets and summons left hanging over the breath go as the end is told, and its word comes.
void clear_field(stage_ingame_abstract* in_stage, ui_sprite* in_word) {
    in_stage->bullet_list()->reset();
    in_stage->my_game_obj_list()->clear_items(false);
    in_stage->enemy_game_obj_list()->clear_items(false);
    in_word->show(duel_enum::RESULT_WORD_SHOW_DURATION);
}

} // namespace

bool state_bridge::owns(stage_ingame_abstract* in_stage) const { return is_arena(in_stage); }
bool battle::state_make_monster::owns(stage_ingame_abstract* in_stage) const { return is_arena(in_stage); }
bool intro::state_intro_appear::owns(stage_ingame_abstract* in_stage) const { return is_arena(in_stage); }
bool intro::state_intro_title_show::owns(stage_ingame_abstract* in_stage) const { return is_arena(in_stage); }
bool battle::state_ready::owns(stage_ingame_abstract* in_stage) const { return is_arena(in_stage); }
bool battle::state_battle::owns(stage_ingame_abstract* in_stage) const { return is_arena(in_stage); }
bool battle::state_change_mode_ready::owns(stage_ingame_abstract* in_stage) const { return is_arena(in_stage); }
bool result::state_win::owns(stage_ingame_abstract* in_stage) const { return is_arena(in_stage); }
bool result::state_lose::owns(stage_ingame_abstract* in_stage) const { return is_arena(in_stage); }

namespace battle {

void state_find_match::enter(stage_ingame_abstract* in_stage) {
    if (!is_arena(in_stage)) return;
    announce(game_enum::EVENT_PLAY_BGM);
    // Without a login nothing is requested: the opponent is made from what `enemy_data` already
    // holds.
    if (!logic::Session::getInstance().did_login()) {
        in_stage->state_machine()->change_state(&engine::instance<state_make_monster>());
        return;
    }
    auto& requests = logic::pvp_hero::pvp_hero_connect_manager::getInstance();
    bool& is_free_match = as_duel(in_stage).game_data()->is_free_match;
    // A reservation needs both a uid and an index of 0 or more; with either lacking, the search
    // goes by experience.
    if (!duel().match_reserved_enemy_uid.empty() && duel().match_reserved_enemy_db_idx >= 0) {
        requests.user_info_get(duel().match_reserved_enemy_uid, duel().match_reserved_enemy_db_idx);
        requests.record_get(duel().match_reserved_enemy_uid);
        // Cleared only after both requests have read the uid. Left standing, the reservation would
        // bring the same opponent again in the next duel.
        duel().match_reserved_enemy_reset();
        // A free match is shown to the player like any other but does not count: the win and lose
        // states read this flag before they call `set_win` or `set_lose`.
        is_free_match = true;
    } else {
        is_free_match = false;
        const auto& sets = logic::dress::full_set::full_set_info_manager::getInstance();
        requests.match(engine::to_int(sets.get_exp(
                           logic::dress::full_set::full_set_manager::getInstance().current_full_set_index())),
                       MATCH_RANGE);
    }
}

bool state_make_monster::reserve_wave(stage_ingame_abstract* in_stage, bool /*in_is_retry*/) {
    const obj::unit_inventory_data& loadout = duel().enemy_data();
    // The HUD's reset leaves the opponent's row empty, so its button has to be made here, along
    // with the monster it belongs to.
    duel_ui(in_stage).monster_skill()->make(loadout.skill_index);
    in_stage->monster_list()->reserve_item_to_make(obj::monster_enum::INDEX_VARID, loadout.lv,
                                                   obj::monster_enum::TYPE_NORMAL, &loadout);
    return true;
}

} // namespace battle

namespace intro {

double state_intro_appear::begin(stage_ingame_abstract* in_stage) {
    obj::hero::hero& hero = *in_stage->hero();
    // The hero is centred by its own height, then lowered: on a screen 1000 high, a hero 100 high
    // stands at round(900 / 2) + 400 = 850. An opponent of that height would stand at 450 - 250 =
    // 200.
    hero.set_position(FIGHTER_X, engine::round((enums::HEIGHT() - hero.height()) / 2) + HERO_BELOW_CENTER);
    obj::monster_list& monsters = *in_stage->monster_list();
    monsters.refresh_pos(true);
    monsters.show_hp_gauge();
    if (obj::monster::monster* const opponent = enemy(in_stage)) {
        const double y = engine::round((enums::HEIGHT() - opponent->height()) / 2) - ENEMY_ABOVE_CENTER;
        // Home and present place are set alike, and after the list's own `refresh_pos`, so that it
        // is this place that stands.
        opponent->set_home_pos(FIGHTER_X, y);
        opponent->set_position(FIGHTER_X, y);
    }
    announce(game_enum::EVENT_REFRESH_SPEED);
    return DURATION;
}

void state_intro_appear::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_intro_title_show>());
}

double state_intro_title_show::begin(stage_ingame_abstract*) {
    // The state object is used again in each duel. Unless its latch is armed anew, the title would
    // come up in the first duel only.
    title_ = {};
    announce(game_enum::EVENT_REFRESH_SPEED);
    return DURATION;
}

void state_intro_title_show::step(stage_ingame_abstract* in_stage, double) {
    // Steps go on coming after the delay has passed; the latch lets just the first of them show
    // the title.
    if (title_.when(total_time() >= TITLE_SHOW_DELAY)) duel_ui(in_stage).title()->show(TITLE_FADE_SECONDS);
}

void state_intro_title_show::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_intro>());
}

void state_intro_title_show::exit(stage_ingame_abstract* in_stage) {
    // Leaving is tested as well as entering: in another kind of stage the next line would reach
    // for a HUD that is not there.
    if (!owns(in_stage)) return;
    // The title outlives its state by about 1.5 seconds: half a second of waiting, then a fade of
    // one second over whatever comes next.
    duel_ui(in_stage).title()->hide(TITLE_HIDE_DELAY, TITLE_FADE_SECONDS);
}

void state_intro::enter(stage_ingame_abstract* in_stage) {
    if (!is_arena(in_stage)) return;
    in_stage->controller()->set_visible_ui(true);
    popup_manager::getInstance().show(popup_enums::POPUP_PVP_HERO_LOBBY);
}

} // namespace intro

namespace battle {

void state_move_for_battle::enter(stage_ingame_abstract* in_stage) {
    if (!is_arena(in_stage)) return;
    // Both goals are measured from where the fighters stand now, so each covers the same distance,
    // the hero towards smaller y and the opponent towards larger.
    hero_dest_y_ = in_stage->hero()->y() - DEST_Y_DISTANCE;
    // The 0 is only a filler: without an opponent `approach` returns before it looks at the goal.
    enemy_dest_y_ = enemy(in_stage) ? enemy(in_stage)->y() + DEST_Y_DISTANCE : 0;
    announce(game_enum::EVENT_PLAY_BGM);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void state_move_for_battle::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_arena(in_stage)) return;
    // The walk uses real time instead of the elapsed time passed in, so the speed setting does not
    // hurry it. A real elapsed time of 0.02 gives a step of 3.
    const double step = APPROACH_VEL * real_elapsed_time();
    // Moves one fighter towards its line; true while it was still on its way.
    const auto approach = [step](obj::unit::unit* in_unit, double in_dest, double in_direction) {
        // The direction's sign lets one test serve both walks: the product is negative while the
        // goal lies ahead. A hero at 850 bound for 700 gives (850 - 700) * -1 = -150 and walks on;
        // at 700 it gives 0 and has arrived.
        if (!in_unit || (in_unit->y() - in_dest) * in_direction >= 0) return false;
        const double next = in_unit->y() + step * in_direction;
        // A step that would pass the goal is cut short. From 701, a step of 3 would lead to 698,
        // so the fighter is set on 700 exactly and turns idle.
        if ((next - in_dest) * in_direction >= 0) {
            in_unit->set_y(in_dest);
            in_unit->ani_idle();
        } else {
            in_unit->set_y(next);
        }
        // The arriving step still answers true, so the state moves on only at the next call, when
        // neither fighter has any way left.
        return true;
    };
    // Both walks are taken before either answer is weighed. Put straight into the condition below,
    // the opponent's would be skipped for as long as the hero was moving.
    const bool hero_moved = approach(in_stage->hero(), hero_dest_y_, -1);
    const bool enemy_moved = approach(enemy(in_stage), enemy_dest_y_, 1);
    // A missing opponent counts as arrived, so it cannot hold up the countdown.
    if (!hero_moved && !enemy_moved) in_stage->state_machine()->change_state(&engine::instance<state_ready>());
}

void state_move_for_battle::exit(stage_ingame_abstract* in_stage) {
    if (!is_arena(in_stage)) return;
    in_stage->controller()->set_visible_ui(true);
    // Both skills begin their cooltimes together on leaving the approach, so neither duellist has
    // a head start.
    if (in_stage->skill()) in_stage->skill()->start_cooltime_when_pvp_start();
    duel_ui(in_stage).monster_skill()->start_cooltime_when_pvp_start();
}

double state_ready::begin(stage_ingame_abstract* in_stage) {
    duel_ui(in_stage).ready_time()->show(COUNTDOWN_FADE_SECONDS);
    return DURATION;
}

void state_ready::step(stage_ingame_abstract* in_stage, double) {
    // Rounding up shows 3 with 2.1 seconds left and 1 through the whole last second. Once the time
    // is up the number is left alone, so 0 never appears.
    if (total_time() < DURATION)
        duel_ui(in_stage).ready_time()->time(static_cast<int>(std::ceil(DURATION - total_time())));
}

void state_ready::finish(stage_ingame_abstract* in_stage) { in_stage->brain()->set_battle_state(); }

void state_ready::exit(stage_ingame_abstract* in_stage) {
    // Hidden on leaving rather than in `finish`, so the number also goes when the countdown is
    // broken off early.
    if (owns(in_stage)) duel_ui(in_stage).ready_time()->hide();
}

// The outcome is passed as a step for the bridge to take once its pause is over; the lose state is
// not entered here.
void state_battle::on_failed(stage_ingame_abstract* in_stage) { end_duel(in_stage, enter_state<result::state_lose>); }

void state_battle::on_wave_cleared(stage_ingame_abstract* in_stage) {
    end_duel(in_stage, enter_state<result::state_win>);
}

void state_battle::on_sent_in(stage_ingame_abstract* in_stage) {
    // True only gives leave to use the skills. The opponent's button still weighs its mana and
    // cooltime before it is enabled.
    if (in_stage->skill()) in_stage->skill()->refresh(true);
    duel_ui(in_stage).monster_skill()->refresh(true);
}

void state_battle::on_speed_refreshed(stage_ingame_abstract*) { announce(game_enum::EVENT_CHARACTER_SORT_ALL); }

} // namespace battle

namespace result {

double state_win::begin(stage_ingame_abstract* in_stage) {
    clear_field(in_stage, duel_ui(in_stage).result_win());
    obj::hero::hero& hero = *in_stage->hero();
    hero.hide_hp_gauge();
    hero.hide_mp_gauge();
    hero.reset_cooltime();
    hero.reset_buff();
    hero.ani_idle();
    if (!as_duel(in_stage).game_data()->is_free_match) duel().set_win();
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_PVP_WIN), notice::POSITION_TOP, theme::WHITE);
    announce(game_enum::EVENT_PLAY_BGM);
    // How long the word and the notice have before `finish` goes on to the result.
    return duel_enum::RESULT_READY_DURATION;
}

void state_win::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_result>());
}

double state_lose::begin(stage_ingame_abstract* in_stage) {
    clear_field(in_stage, duel_ui(in_stage).result_fail());
    if (!as_duel(in_stage).game_data()->is_free_match) duel().set_lose();
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_PVP_LOSE), notice::POSITION_TOP,
                                              LOSE_NOTICE_COLOR);
    announce(game_enum::EVENT_REFRESH_SPEED);
    announce(game_enum::EVENT_PLAY_BGM);
    return duel_enum::RESULT_READY_DURATION;
}

void state_lose::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_result>());
}

void state_result::enter(stage_ingame_abstract* in_stage) {
    if (!is_arena(in_stage)) return;
    stand_still(in_stage);
    obj::hero::hero& hero = *in_stage->hero();
    hero.berserker_mode_end(-1);
    hero.unclocking();
    // A won duel has already dropped its buffs in `state_win`; after a lost one this is where they
    // go.
    hero.reset_buff();
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    announce(game_enum::EVENT_REFRESH_SPEED);
    // The back event goes out last, so that whatever answers it finds the hero already put back to
    // normal.
    announce(game_enum::EVENT_TOUCH_BACK_BTN);
}

} // namespace result

void state_idle::enter(stage_ingame_abstract* in_stage) {
    if (!is_arena(in_stage)) return;
    // Only the hero's button needs this: the opponent's takes no touch.
    if (in_stage->skill()) in_stage->skill()->refresh(false);
}

} // namespace packbound::stages::pvp_hero::state
