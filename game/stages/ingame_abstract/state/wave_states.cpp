/*
 * Takes a wave from its reservation through loading, walking in or standing lit, and possible
 * hiding to the fight, then runs the team on towards the next. What differs between modes comes
 * from virtual hooks and from `mode_rules::of`. The states work on the stage's monster list,
 * controller and HUD, so a wave left in the list by one state is what the next one finds there.
 * Where `owns` is tested it comes first, so that a refused stage is left untouched. Hand-overs
 * come late in a step, after the leaving state has done most of its own work.
 */
#include "game/stages/ingame_abstract/state/wave_states.h"

#include "engine/runtime/random.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward_ad_maker/reward_ad_maker.h"
#include "game/obj/reward_maker/reward_maker.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/minimap/minimap.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/util/asset_loader.h"

namespace packbound::stages {
namespace {

// Passed as the offset of `calc_duration`, this slows the walk to 65% of `RUN_VEL`, so it takes
// about 1.54 times as long as at full pace.
constexpr double WALK_IN_SHARE = 0.65;
constexpr double EMPTY_WALK_IN_SECONDS = 3;
constexpr double STAND_APPEAR_FLASH_SECONDS = 1.2;
// Rolls below this leave the wave open. From here up to `SOME_HIDDEN_FROM` the whole wave hides:
// 0.85 hides it all, 0.95 asks for a part.
constexpr double OPEN_APPEARANCE_CHANCE = 0.8;
// Rolls from here on ask for some of the wave to hide.
constexpr double SOME_HIDDEN_FROM = 0.9;
constexpr double SURPRISE_SECONDS = 1;
constexpr double PET_SKILL_CHECK_SECONDS = 2;
constexpr double RUN_WALK_HOME_MIN_SECONDS = 1;
constexpr int BUBBLE_QUESTION = 1;
constexpr int BUBBLE_SURPRISE = 2;

// The hero comes first, then the pets; dead units are skipped, so a fallen pet neither creeps nor
// flinches with the others.
template <class Action> void for_living_team(stage_ingame_abstract* in_stage, Action in_action) {
    const auto act = [&](obj::unit::unit& in_unit) {
        if (!in_unit.is_dead()) in_action(in_unit);
    };
    act(*in_stage->hero());
    for_each_unit(*in_stage->pet_list(), act);
}

// Only a monster with an open companion in its own row or a nearer one may hide, so the fight can always begin.
void hide_some(obj::monster_list& in_monsters) {
    // A monster hidden earlier in this pass no longer counts as cover for later ones. With two
    // monsters of equal range, once the first hides the second finds no cover and stays open. This
    // needs `is_hiding()` to turn true as soon as `appear_hide_obj` has run.
    for_each_unit(in_monsters, [&](obj::monster::monster& in_monster) {
        const auto covers = [&](const obj::monster::monster& in_other) {
            return &in_other != &in_monster && !in_other.is_dead() && !in_other.is_hiding() &&
                   in_other.range() <= in_monster.range();
        };
        // The roll is tested last, so a random number is drawn only for a living monster that has
        // cover. A roll under 0.5 leaves it open, so the whole wave may end up unhidden.
        if (!in_monster.is_dead() && find_unit(in_monsters, covers) && engine::random() >= 0.5)
            in_monster.appear_hide_obj(false);
    });
}

// Shared by defeat and victory. The two flags are separate because a mode may keep its boss panel
// up and still drop the touches, or the reverse.
void end_fight(stage_ingame_abstract* in_stage, bool in_hides_boss_panel, bool in_resets_touch) {
    if (in_resets_touch) in_stage->controller()->reset_touch(false, false);
    if (in_hides_boss_panel && in_stage->boss_info()) in_stage->boss_info()->hide();
}

// A mode that names its boss however the wave comes looks for it anywhere in the wave; elsewhere it leads the wave.
bool tell_boss_in_wave(stage_ingame_abstract* in_stage) {
    const obj::monster_list& monsters = *in_stage->monster_list();
    const bool anywhere = mode_rules::of(in_stage).telling().names_boss_always;
    const obj::monster::monster* const first = anywhere ? monsters.get_boss() : monsters.get_item(0);
    // No notice is given in a boss phase or for an empty wave. The null test must stay ahead of
    // `first->type()`. The type is checked only for a leading monster, since `get_boss()` has
    // already made the choice in the other case.
    if (in_stage->game_data_abstract()->is_boss_appear_phase() || !first ||
        (!anywhere && first->type() != obj::monster_enum::TYPE_BOSS_IN_NORMAL_STAGE))
        return false;
    notice_manager::getInstance().show_notice(
        lang_text(lang_enum::TXT_BOSS_APPEAR_IN_NORMAL_STAGE_NOTICE, first->name(),
                  util_lang::str_name_sub_type2(first->data().name_sub_type())),
        notice::POSITION_TOP, mode_rules::of(in_stage).telling().boss_notice_color);
    return true;
}

} // namespace

void state_make_monster_abstract::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    // Without this reset the count carries over between visits: 4 seconds spent in an earlier
    // visit leave 6 of the default 10 in this one.
    if (restarts_watchdog_on_enter()) total_time_ = 0;
    begin_wave(in_stage);
    // After a refusal nothing is loaded, but the watchdog keeps counting in `execute`, so the wave
    // is drawn again later if the state is still active.
    if (!reserve_wave(in_stage, false)) return;
    std::vector<int> indexes;
    for (const obj::monster_reserve_data& reserved : in_stage->monster_list()->reserve_data())
        indexes.push_back(reserved.index());
    // An empty list gives the loader nothing to fetch, so a mode may skip it and have the reserved
    // wave made here.
    if (indexes.empty() && makes_unloaded_wave_at_once())
        in_stage->monster_list()->make_reserved_item();
    else
        in_stage->load_monster_db_data(indexes);
}

void state_make_monster_abstract::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!owns(in_stage)) return;
    // The wait is counted in real seconds, while the scroll below uses the elapsed time passed in,
    // so the two can run at different rates.
    total_time_ += real_elapsed_time();
    // The limit itself still counts as waiting; the redraw happens on the first frame beyond it,
    // and that frame does not scroll.
    if (total_time_ <= watchdog_seconds()) {
        if (scroll_velocity() != 0)
            scroll_ground(in_stage, scroll_velocity() * in_elapsed_time, makes_new_decorations(in_stage));
        return;
    }

    if (traces_retry()) logic::log::log::getInstance().print_trace("state_make_monster", "reset_make_monster");
    if (restarts_count_before_retry()) total_time_ = 0;
    // The load given up on may still finish, and must not make the new wave a second time.
    if (in_stage->asset_loader_) in_stage->asset_loader_->abandon(asset_loader::LOAD_TYPE_MONSTER);
    // Both the reservations and the monsters already made have to go, or the redrawn wave would be
    // added to what is left of the old one.
    in_stage->monster_list()->clear_reserve_data();
    in_stage->monster_list()->clear_items(false);
    // Whichever order the mode picks, the count is 0 before the new reservation, so a retry that
    // is refused waits a full watchdog period before the next.
    if (!restarts_count_before_retry()) total_time_ = 0;
    if (reserve_wave(in_stage, true)) in_stage->monster_list()->make_reserved_item();
}

bool state_make_monster_abstract::makes_new_decorations(stage_ingame_abstract* in_stage) const {
    return !in_stage->game_data_abstract()->is_boss_appear_phase();
}

// Time is distance over speed, and `std::abs` makes it hold on either side of home. A unit 650
// units away with an offset of 0.65 needs 1000 / `RUN_VEL` seconds. The offset must not be 0.
double monster_appear_abstract::calc_duration(const obj::unit::unit* in_unit, double in_offset) {
    if (!in_unit) return EMPTY_WALK_IN_SECONDS;
    return std::abs(in_unit->home_y() - in_unit->y()) / (RUN_VEL * in_offset);
}

double monster_appear_abstract::begin(stage_ingame_abstract* in_stage) {
    obj::monster_list& monsters = *in_stage->monster_list();
    // Positions are refreshed before the walk is measured, because its length comes from the first
    // monster's current and home heights.
    monsters.refresh_pos(true);
    if (mode_rules::of(in_stage).telling().shows_gauges_at_start_line) monsters.show_hp_gauge();
    const obj::unit::unit* const first = monsters.get_item(0);
    const double walk_in = calc_duration(first, WALK_IN_SHARE);
    // The length is known before the monsters set off on it.
    duration(walk_in);
    // The whole list gets the first monster's time, however far the others have to go.
    monsters.return_home(walk_in);
    // This velocity scrolls the background in `step`, tying the ground to the first monster's
    // walk. An empty wave scrolls at `RUN_VEL` for its 3 seconds.
    vel_ = first ? first->data().return_home_velocity_y() : RUN_VEL;
    const std::string floor_label = mode_rules::of(in_stage).telling().floor_label;
    hud_layer* const hud = mode_rules::of(in_stage).shared_hud();
    if (!floor_label.empty() && hud) hud->hud_btm()->set_stage(floor_label);
    start_walking(in_stage, enums::FPS_NORMAL);
    choose_appearance(in_stage);
    return walk_in;
}

void monster_appear_abstract::choose_appearance(stage_ingame_abstract* in_stage) {
    obj::monster_list& monsters = *in_stage->monster_list();
    game_data_abstract& run = *in_stage->game_data_abstract();
    // Where hiding is not allowed the roll is 0, which always falls through to the open
    // appearance, and no random number is drawn.
    const double roll = mode_rules::of(in_stage).may_monsters_hide(run) ? engine::random() : 0;
    const bool wants_some_hidden = roll >= SOME_HIDDEN_FROM;
    const mode_rules::appearance_telling telling = mode_rules::of(in_stage).telling();
    appear_type_ = APPEAR_TYPE_NORMAL;
    // A wave too small for partial hiding falls through to the open branch: a roll of 0.95 with
    // two monsters shows both, while 0.85 would hide both.
    if (roll >= OPEN_APPEARANCE_CHANCE && !wants_some_hidden) {
        appear_type_ = APPEAR_TYPE_HIDE_USING_OBJ;
        mode_rules::of(in_stage).mark_special_appearance();
        monsters.appear_hide_obj(true);
    } else if (wants_some_hidden && monsters.monster_count() > 2) {
        // The type records the choice, not its outcome: it stays set even if `hide_some` leaves
        // everybody open.
        appear_type_ = APPEAR_TYPE_SOME_HIDE_USING_OBJ;
        hide_some(monsters);
        if (telling.is_talkative) game_etc_manager::getInstance().bubble_show(BUBBLE_SURPRISE);
        monsters.show_hp_gauge();
        mode_rules::of(in_stage).mark_special_appearance();
    } else {
        monsters.show_hp_gauge();
        // Only an open wave names its leading boss here, so a hidden one is not given away. Modes
        // that name it regardless do so below, after the appearance is settled and just once.
        if (!telling.names_boss_always) show_boss_appear_in_normal_stage(in_stage);
    }
    if (telling.names_boss_always) show_boss_appear_in_normal_stage(in_stage);
}

bool monster_appear_abstract::show_boss_appear_in_normal_stage(stage_ingame_abstract* in_stage) {
    return owns(in_stage) && tell_boss_in_wave(in_stage);
}

void monster_appear_abstract::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    mode_rules::of(in_stage).update_bg(vel_ * in_elapsed_time);
    in_stage->update_monster(in_elapsed_time, false);
}

void monster_appear_abstract::finish(stage_ingame_abstract* in_stage) {
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    // Only a fully hidden wave leads to the creeping state. A partly hidden one goes straight to
    // the fight, with its hidden monsters still under cover.
    if (appear_type_ == APPEAR_TYPE_HIDE_USING_OBJ)
        enter_hiding(in_stage);
    else
        resume_battle(in_stage);
}

double state_monster_stand_appear::begin(stage_ingame_abstract* in_stage) {
    obj::monster_list& monsters = *in_stage->monster_list();
    monsters.refresh_pos(true);
    for_each_unit(monsters, [](obj::unit::unit& in_monster) {
        if (in_monster.is_dead()) return;
        // The monsters are put directly on their homes, so there is no walk to time and the state
        // can use a fixed length.
        in_monster.set_position(in_monster.home_x(), in_monster.home_y());
        in_monster.set_idle();
        in_monster.show_hp_gauge();
        in_monster.bright_ani(STAND_APPEAR_FLASH_SECONDS, 1);
    });
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    return DURATION;
}

void state_monster_stand_appear::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    in_stage->update_monster(in_elapsed_time, false);
}

void state_monster_stand_appear::finish(stage_ingame_abstract* in_stage) { resume_battle(in_stage); }

void monster_appear_abstract::exit(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    game_ui::boss_info* const panel =
        mode_rules::of(in_stage).telling().shows_boss_panel ? in_stage->boss_info() : nullptr;
    // The refresh runs first and decides: the panel is shown only when it accepts the wave's boss.
    if (panel && panel->refresh(in_stage->monster_list()->get_boss())) panel->show();
    in_stage->monster_list()->set_idle();
    announce(game_enum::EVENT_PLAY_BGM);
}

void monster_hiding_abstract::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    total_time_ = 0;
    in_stage->hero()->ani_idle();
    game_etc_manager::getInstance().bubble_show(BUBBLE_QUESTION);
    // The check is made at once, so a wave with nobody hiding moves on without the 2 seconds of
    // creeping.
    check_next_state(in_stage);
}

void monster_hiding_abstract::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!owns(in_stage)) return;
    // The team moves before the time is counted, so the frame that ends the wait still moves it.
    // Over 2 seconds at 70 units a second it covers about 140 units.
    for_living_team(in_stage,
                    [=](obj::unit::unit& in_unit) { in_unit.set_y(in_unit.y() - MOVE_VEL * in_elapsed_time); });
    total_time_ += in_elapsed_time;
    if (total_time_ < DURATION) return;
    // The count is not reset here, so if the state is still active on the next frame, the graves
    // are forced open and checked again.
    in_stage->monster_list()->disappear_hide_obj_force(false);
    check_next_state(in_stage);
}

void monster_hiding_abstract::exit(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    game_etc_manager::getInstance().bubble_show(BUBBLE_SURPRISE);
    for_living_team(in_stage,
                    [](obj::unit::unit& in_unit) { in_unit.ani_hurt(false, obj::unit_enum::DAMAGE_TYPE_CRITICAL); });
}

// Reached from `enter`, from the timer above and, being public, from outside when a grave is
// opened. It answers true once nobody hides, even where the mode has no bridge state to hand over
// to.
bool monster_hiding_abstract::check_next_state(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage) || !in_stage->monster_list() || in_stage->monster_list()->is_exist_hiding_monster())
        return false;
    // `tell_boss_in_wave` shows its own notice as a side effect, so the count of monsters is told
    // only when no boss was named. A single monster gets its own wording.
    if (mode_rules::of(in_stage).telling().is_talkative && !tell_boss_in_wave(in_stage)) {
        const int count = in_stage->monster_list()->monster_count();
        notice_manager::getInstance().show_notice(lang_text(count == 1 ? lang_enum::TXT_HIDING_MONSTER_APPEAR_NOTICE2
                                                                       : lang_enum::TXT_HIDING_MONSTER_APPEAR_NOTICE,
                                                            count));
    }
    // The bridge state receives the 1 second of surprise and `resume_battle` as what follows it.
    if (hand_over_state* const bridge = mode_rules::of(in_stage).bridge_state())
        hand_over(*bridge, in_stage, SURPRISE_SECONDS, resume_battle);
    return true;
}

void state_battle_abstract::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    if (marks_game_mode())
        logic::game::save_data::getInstance().need_save_game_mode(game_manager::getInstance().game_type());
    announce(game_enum::EVENT_REFRESH_SPEED);
    on_speed_refreshed(in_stage);
    // Starting from 0 puts the first ask for pet skills 2 real seconds into the fight, whatever
    // was left over from the last one.
    if (double* const clock = pet_skill_clock()) *clock = 0;
    in_stage->controller()->set_fps(enums::FPS_NORMAL);

    // Generic lambdas let the same steps serve the hero, who is a single unit, and the lists.
    // Targets are reset before movement starts, so nobody sets off on an old one.
    const auto send_in = [](auto* in_fighters) {
        in_fighters->reset_target();
        in_fighters->start_move();
    };
    const auto send_in_showing = [&](auto* in_fighters) {
        send_in(in_fighters);
        if (shows_hp_gauges()) in_fighters->show_hp_gauge();
    };
    send_in_showing(in_stage->hero());
    in_stage->hero()->skill_index(-1);
    // The clock also serves as the flag for pets: a mode that returns null neither sends them in
    // here nor asks them for skills in `execute`.
    if (pet_skill_clock()) send_in_showing(in_stage->pet_list());
    send_in_showing(in_stage->monster_list());
    if (sends_in_field_objects()) {
        send_in(in_stage->my_game_obj_list());
        send_in(in_stage->enemy_game_obj_list());
    }
    refresh_usable(in_stage, true);
    on_sent_in(in_stage);
    // Where the HUD was held through a boss's change of form, what was chosen before it is still meant for the fight.
    if (resets_touch_on_entry() &&
        (!mode_rules::of(in_stage).holds_choice_through_change_of_form() ||
         !dynamic_cast<const change_mode_ready_base*>(in_stage->state_machine()->prev_state())))
        in_stage->controller()->reset_touch(true, true);
    on_touch_reset(in_stage);

    // A boss phase gets no clouds, and without a reward maker the ad maker is not asked either.
    if (!calls_clouds() || in_stage->game_data_abstract()->is_boss_appear_phase() || !in_stage->reward_maker()) return;
    in_stage->reward_maker()->check_appear();
    in_stage->reward_ad_maker()->check_appear();
}

void state_battle_abstract::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!owns(in_stage)) return;
    in_stage->update_game(in_elapsed_time, true);
    // Defeat is tested before victory, so if both sides fall in the same update the fight counts
    // as lost.
    if (in_stage->controller()->is_failed()) {
        end_fight(in_stage, hides_boss_panel_at_its_end(), resets_touch_at_its_end());
        return on_failed(in_stage);
    }
    if (!in_stage->monster_list()->is_exist() &&
        !(waits_for_enemy_objects() && in_stage->enemy_game_obj_list()->is_exist())) {
        if (clears_field_when_cleared()) in_stage->bullet_list()->reset();
        // A next group keeps the fight in this state: the bullets may be gone, but the summoned
        // objects stay, and neither the wave's end nor its rewards are touched.
        if (start_next_group(in_stage)) return;
        mark_wave_cleared(in_stage);
        if (clears_field_when_cleared()) {
            in_stage->my_game_obj_list()->clear_items(false);
            in_stage->enemy_game_obj_list()->clear_items(false);
        }
        // This call may already have changed the state, so the lines below can run after the next
        // state's `enter`. They use only the stage and this mode's own answers.
        on_wave_cleared(in_stage);
        if (in_stage->reward_maker()) in_stage->reward_maker()->set_speed_very_fast();
        end_fight(in_stage, hides_boss_panel_at_its_end(), resets_touch_at_its_end());
        return tell_wave_cleared(in_stage);
    }
    double* const clock = pet_skill_clock();
    if (!clock) return on_fighting(in_stage);
    *clock += real_elapsed_time();
    // The clock restarts at 0 and drops any excess, so an ask at 2.03 seconds puts the next one at
    // least 2 full seconds later.
    if (*clock >= PET_SKILL_CHECK_SECONDS) {
        *clock = 0;
        in_stage->pet_list()->check_use_skill();
    }
    on_fighting(in_stage);
}

// The drops are gathered even when there is no minimap; only the marker is skipped.
void set_off_for_wave(stage_ingame_abstract* in_stage, game_ui::minimap* in_minimap) {
    in_stage->controller()->gain_all_reward();
    show_wave_on_minimap(in_stage, in_minimap);
}

void show_wave_on_minimap(stage_ingame_abstract* in_stage, game_ui::minimap* in_minimap) {
    if (in_minimap) in_minimap->set_wave(in_stage->game_data_abstract()->wave_phase);
}

// The marker sets off once the team is on its way.
double state_run_abstract::begin(stage_ingame_abstract* in_stage) {
    // The walk home is made pending either here or in `reset_before_clock`, never in both,
    // depending on the mode's answer.
    if (clears_walk_after_clock()) did_refresh_pos() = {};
    vel() = RUN_VEL * speed_factor();
    in_stage->controller()->gain_all_reward();
    start_walking(in_stage, enums::FPS_FAST);
    show_wave_on_minimap(in_stage, minimap(in_stage));
    return state_run_abstract::DURATION;
}

void state_run_abstract::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    in_stage->update_ui_scene(in_elapsed_time, false);
    in_stage->character_scene()->update_reward_maker(in_elapsed_time);
    in_stage->character_scene()->update_reward_ad_maker(in_elapsed_time);
    // Passes once per run, on its first step, so the walk home is ordered a single time and not
    // restarted on later frames. The ground scrolls on regardless.
    if (did_refresh_pos().when(true)) {
        // The controller's forced move, between one second and the run's three.
        const auto walk = [in_stage](obj::unit::unit& in_unit) {
            in_stage->controller()->move_unit_force(&in_unit, {in_unit.home_x(), in_unit.home_y()},
                                                    RUN_WALK_HOME_MIN_SECONDS, state_run_abstract::DURATION);
        };
        walk(*in_stage->hero());
        for_each_unit(*in_stage->pet_list(), walk);
    }
    scroll_ground(in_stage, vel() * in_elapsed_time, true);
}

void state_run_abstract::exit(stage_ingame_abstract* in_stage) {
    // The UI is made visible as the run is left, whichever state comes next.
    if (owns(in_stage)) in_stage->controller()->set_visible_ui(true);
}

} // namespace packbound::stages
