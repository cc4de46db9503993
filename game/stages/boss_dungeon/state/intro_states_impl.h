/*
 * Brings the team from the title to the fight, and forwards the state machine's calls to the
 * ten-act states. A run begins with the title, then the gifts, then the lobby; each act begins
 * with a walk over the bridge, after which its first group comes down with the scrolling ground.
 * Later groups of the act appear in place instead. Walks and scrolling share one speed, so that
 * units, monsters and ground arrive together. Timers and distances are fields of the states, and
 * enter sets them back before execute adds to them.
 */
#pragma once

#include "engine/tween/tween.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/save_data.h"
#include "game/logic/story_note/story_note_data_manager.h"
#include "game/logic/util/text_format.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/reward/ui/reward_abstract.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/sound/sound_manager.h"
#include "game/stages/boss_dungeon/scene/scenes.h"
#include "game/stages/boss_dungeon/scene/ui_scene.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/boss_dungeon/state/act_states.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/util/result_places.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::boss_dungeon::act {
namespace intro_detail {

constexpr double TITLE_FADE = 1;
constexpr double TITLE_HIDE_DELAY = 0.5;
constexpr double TITLE_BRIDGE = 1.5;
// The bridge starts this far down, so that the first walk is a long one.
constexpr double BRIDGE_START = 866;

constexpr double HERO_ABOVE_BOTTOM = 530;
// Each x is an offset from the screen's centre and each y a height above its bottom edge, not a
// screen position; y grows downwards on the screen.
constexpr engine::point PET_INTRO_PLACES[] = {{-120, 400}, {120, 400}, {0, 270}};
constexpr double SUB_PET_X = 100;
constexpr double SUB_PET_PITCH = 185;
constexpr double SUB_PET_ABOVE_BOTTOM = 110;
constexpr double NOTE_GIFT_X = 200;
constexpr double GIFT_ABOVE_BOTTOM = 850;

// Walking places, counted from the top of the screen. The hero leads at 500, and the team's pets
// follow at 585, 685, 785 and so on, with the reserve from 935 in a column of its own.
constexpr double WALK_HERO_Y = 500;
constexpr double WALK_PET_Y = 585;
constexpr double WALK_PITCH = 100;
constexpr double WALK_SUB_X = 380;
constexpr double WALK_SUB_Y = 935;
constexpr double WALK_MIN = 1;
constexpr double WALK_MAX = 1.15;

constexpr double WORD_FADE = 1;
constexpr double SUB_PET_EXIT_BELOW = 200;
constexpr double APPEAR_FLASH = 1.2;
constexpr double BATTLE_BRIDGE = 0.5;

inline void place(obj::unit::unit& in_unit, double in_x, double in_y) { in_unit.set_position(in_x, in_y); }

// The gift does not travel: the same point is given twice as its place. state_intro_item_take
// waits until the reward list is empty, so whatever is laid here holds the lobby back until it has
// left the list.
inline void lay_gift(act_stage& in_stage, int in_type, int in_index, double in_x) {
    obj::reward_manager::getInstance().take_reward(in_type, in_index, 1);
    const position at{in_x, enums::HEIGHT() - GIFT_ABOVE_BOTTOM};
    in_stage.reward_list()->make(in_type, in_index, 1, at.x(), at.y(), at.x(), at.y());
}

} // namespace intro_detail

using namespace intro_detail;

// The three forwarders are final, so a mode's state can override only the versions that take an
// act_stage, and those are never called for a stage of another mode.
template <class Mode> void act_state<Mode>::enter(stage_ingame_abstract* in_stage) {
    if (act_stage* const stage = Mode::owner(in_stage)) enter(*stage);
}

template <class Mode> void act_state<Mode>::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (act_stage* const stage = Mode::owner(in_stage)) execute(*stage, in_elapsed_time);
}

template <class Mode> void act_state<Mode>::exit(stage_ingame_abstract* in_stage) {
    if (act_stage* const stage = Mode::owner(in_stage)) exit(*stage);
}

template <class Mode> bool state_intro_title_show<Mode>::set_sub_pet_pos(obj::pet_list* in_pets) {
    if (!in_pets || in_pets->sub_items().empty()) return false;
    // Counts the reserve from the left: the pets stand at x 100, 285, 470 and so on.
    int position = 0;
    for (const engine::ref<obj::pet::pet>& pet : in_pets->sub_items()) {
        pet->hide_hp_gauge();
        place(*pet, SUB_PET_X + SUB_PET_PITCH * position++, enums::HEIGHT() - SUB_PET_ABOVE_BOTTOM);
    }
    return true;
}

template <class Mode> void state_intro_title_show<Mode>::enter(act_stage& in_stage) {
    total_time_ = 0;
    did_show_title_ = false;
    obj::hero::hero& hero = *in_stage.hero();
    place(hero, enums::CENTER_X(), enums::HEIGHT() - HERO_ABOVE_BOTTOM);
    int position = 0;
    for_each_unit(*in_stage.pet_list(), [&](obj::unit::unit& in_pet) {
        // The index stops at 2, so a fourth pet would share the third place rather than read past
        // the end of the array.
        const engine::point spot = PET_INTRO_PLACES[std::min(position++, 2)];
        place(in_pet, enums::CENTER_X() + spot.x, enums::HEIGHT() - spot.y);
    });
    set_sub_pet_pos(in_stage.pet_list());
    hero.refresh();
    hero.hide_mp_gauge();
    hero.hide_hp_gauge();
    // set_sub_pet_pos has hidden the gauges of the reserve alone; the team's pets need it
    // separately.
    for_each_unit(*in_stage.pet_list(), [](obj::unit::unit& in_pet) { in_pet.hide_hp_gauge(); });
    in_stage.bg()->reset(BRIDGE_START);
    in_stage.bg()->show();
    announce(game_enum::EVENT_PLAY_BGM);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

template <class Mode> void state_intro_title_show<Mode>::execute(act_stage& in_stage, double in_elapsed_time) {
    total_time_ += in_elapsed_time;
    // The time is tested first, so the flag turns true only on the tick that shows the title.
    // Later ticks do not start the fade again.
    if (total_time_ >= TITLE_SHOW_DELAY && !std::exchange(did_show_title_, true))
        in_stage.ui_scene()->title()->show(TITLE_FADE);
    if (total_time_ >= DURATION)
        hand_over_timed(Mode::state_bridge::getInstance(), &in_stage, TITLE_BRIDGE,
                        enter_state<typename Mode::state_intro_item_take>);
}

// The title waits 0.5 and fades for 1, which together fill the 1.5 of TITLE_BRIDGE before the
// gifts are laid.
template <class Mode> void state_intro_title_show<Mode>::exit(act_stage& in_stage) {
    in_stage.ui_scene()->title()->hide(TITLE_HIDE_DELAY, TITLE_FADE);
}

template <class Mode> void state_intro_item_take<Mode>::enter(act_stage& in_stage) {
    const auto* const row =
        logic::dungeon_special::data::local_data::getInstance().get_data_using_index(mode_of(in_stage).special_row);
    // Without a row no gift is laid. The reward list can then be empty at the first tick, and
    // execute goes straight on to the lobby.
    if (!row) return;
    // A gift is laid only if the row names one, with an index of 0 or more, and the player does
    // not have it yet. A later run therefore skips the wait for a note already owned.
    if (mode_of(in_stage).gives_story_note && row->story_note_index() >= 0 &&
        !logic::story_note::story_note_data_manager::getInstance().is_exist(row->story_note_index()))
        lay_gift(in_stage, obj::reward_enum::TYPE_STORY_NOTE, row->story_note_index(), NOTE_GIFT_X);
    auto& decks = logic::deck::info::deck_info_manager::getInstance();
    // The deck gift is left out both when the deck is complete and when the manager already holds
    // an item for it.
    if (row->boss_deck_index() >= 0 && !decks.is_complete(row->boss_deck_index()) &&
        !decks.get_item(row->boss_deck_index()))
        lay_gift(in_stage, obj::reward_enum::TYPE_DECK, row->boss_deck_index(), mode_of(in_stage).deck_gift_place.x);
}

template <class Mode> void state_intro_item_take<Mode>::execute(act_stage& in_stage, double) {
    if (in_stage.reward_list()->data().empty())
        in_stage.state_machine()->change_state(&engine::instance<typename Mode::state_intro>());
}

template <class Mode> void state_intro<Mode>::enter(act_stage& in_stage) {
    popup_manager::getInstance().show(mode_of(in_stage).lobby_popup);
}

template <class Mode> void state_intro<Mode>::exit(act_stage& in_stage) { in_stage.pet_pic()->reset(); }

// Gives each member a walking place, with in_min and in_max as the limits for the walk's time.
// With in_need_reset it also hides the gauges and clears cooldowns and buffs; the hero gets this
// even when dead, while a dead pet is passed over entirely.
template <class Mode>
bool state_move_bridge<Mode>::reset_character(act_stage& in_stage, double in_min, double in_max, bool in_need_reset) {
    obj::hero::hero& hero = *in_stage.hero();
    if (in_need_reset) {
        hero.hide_hp_gauge();
        hero.hide_mp_gauge();
        hero.reset_cooltime();
        hero.reset_buff();
    }
    if (!hero.is_dead())
        in_stage.controller()->move_unit_force(&hero, {enums::CENTER_X(), WALK_HERO_Y}, in_min, in_max);
    int position = 0;
    for_each_unit(*in_stage.pet_list(), [&](obj::unit::unit& in_pet) {
        // Taken before the test for death, so a fallen pet keeps its place open: with the second
        // of three dead, the others walk at 585 and 785 and do not close up.
        const int place = position++;
        if (in_pet.is_dead()) return;
        if (in_need_reset) {
            in_pet.hide_hp_gauge();
            in_pet.reset_cooltime();
            in_pet.reset_buff();
        }
        in_stage.controller()->move_unit_force(&in_pet, {enums::CENTER_X(), WALK_PET_Y + WALK_PITCH * place}, in_min,
                                               in_max);
    });
    return true;
}

template <class Mode> void state_move_bridge<Mode>::enter(act_stage& in_stage) {
    // Elapsed time is game time, which runs faster with the speed setting. Dividing by the factor
    // keeps the walk at 500 units a real second: at factor 2 it is 250 a game second.
    vel_ = VEL / speed_factor();
    reset_character(in_stage, WALK_MIN, WALK_MAX, false);
    // The reserve pets walk behind the team.
    int position = 0;
    for (const engine::ref<obj::pet::pet>& pet : in_stage.pet_list()->sub_items()) {
        // state_battle hid the reserve when the last fight began.
        pet->set_visible(true);
        in_stage.controller()->move_unit_force(pet, {WALK_SUB_X, WALK_SUB_Y + WALK_PITCH * position++}, WALK_MIN,
                                               WALK_MAX);
    }
    act_game_data& run = *act_data_of(in_stage);
    // A mode may have no stage_row, and then the label stays as it is. The row counts from 0 and
    // the act from 1, so row 0 in act 3 reads "1-3".
    if (const auto stage_row = mode_of(in_stage).stage_row)
        in_stage.ui_scene()->hud_btm()->set_stage(fill_text("{0}-{1}", stage_row(in_stage) + 1, run.wave_phase));
    announce(game_enum::EVENT_REFRESH_SPEED);
    if (run.is_boss_appear_phase())
        sound_manager::getInstance().play_bgm(sound_enum::BGM_INGAME_BOSS_PHASE3,
                                              sound_enum::BGM_VOLUMN_INGAME_BOSS_PHASE3);
}

// Results and tombs move by the same step as the ground, or they would slide over it.
template <class Mode> void state_move_bridge<Mode>::execute(act_stage& in_stage, double in_elapsed_time) {
    const double step = vel_ * in_elapsed_time;
    in_stage.update_bg(step);
    in_stage.move_result(step);
    in_stage.move_tomb_list(step);
}

template <class Mode> void state_make_monster<Mode>::enter(stage_ingame_abstract* in_stage) {
    if (!Mode::owner(in_stage)) return;
    auto& run = *act_data_of(*Mode::owner(in_stage));
    // Each entry uses up one group, before the base class starts to make it.
    // state_battle::start_next_group reads what is left to tell whether the act goes on.
    run.appear_count(run.appear_count() - 1);
    state_make_monster_abstract::enter(in_stage);
}

template <class Mode> void state_go_to_battle<Mode>::enter(act_stage& in_stage) {
    vel_ = VEL / speed_factor();
    total_distance_ = 0;
    // In game seconds, the time that the ground needs for DISTANCE, so the team reaches its places
    // as the scrolling ends. At factor 1 this is 740 / 500 = 1.48.
    const double walk = DISTANCE / vel_;
    in_stage.hero()->return_home(walk);
    in_stage.pet_list()->return_home(walk);
    obj::monster_list& monsters = *in_stage.monster_list();
    monsters.refresh_pos(true);
    for_each_unit(monsters, [](obj::unit::unit& in_monster) {
        if (in_monster.is_dead()) return;
        // Starts each living monster as far above its home as the ground will scroll, so that
        // execute brings it down into place. The homes are read after refresh_pos.
        in_monster.set_position(in_monster.home_x(), in_monster.home_y() - DISTANCE);
        in_monster.set_idle();
    });
    // move_unit_force is given real seconds here, unlike return_home above. At factor 2 the walk
    // is 2.96 game seconds and 1.48 real ones. As both limits are equal, the whole reserve leaves
    // below the screen in the same time.
    const double real_walk = walk / speed_factor();
    int position = 0;
    for (const engine::ref<obj::pet::pet>& pet : in_stage.pet_list()->sub_items())
        in_stage.controller()->move_unit_force(
            pet, {WALK_SUB_X, enums::HEIGHT() + SUB_PET_EXIT_BELOW + WALK_PITCH * position++}, real_walk, real_walk);
    in_stage.controller()->set_visible_ui(true);
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    auto& hud = static_cast<typename Mode::ui_scene&>(*in_stage.ui_scene());
    // The fire mountain's small act word keeps the act's number up through the battle.
    game_ui::word::act* small = nullptr;
    // Only a mode whose scene has act_small compiles this call; for the others the pointer stays
    // null and is skipped below.
    if constexpr (requires { hud.act_small(); }) small = hud.act_small();
    const int act = act_data_of(in_stage)->wave_phase;
    // A boss act shows its own sign in place of the act word, so it returns before the loop; the
    // small word still gets the number.
    if (act_data_of(in_stage)->is_boss_appear_phase()) {
        if (hud.boss_stage()) hud.boss_stage()->show();
        if (small) small->set_info(act);
        return;
    }
    for (game_ui::word::act* word : {hud.act(), small}) {
        if (!word) continue;
        word->show(WORD_FADE);
        word->set_info(act);
    }
}

template <class Mode> void state_go_to_battle<Mode>::execute(act_stage& in_stage, double in_elapsed_time) {
    const double step = vel_ * in_elapsed_time;
    in_stage.update_bg(step);
    in_stage.update_hero(in_elapsed_time, false);
    in_stage.update_pet(in_elapsed_time, false);
    in_stage.monster_list()->move_monster(step);
    in_stage.move_result(step);
    in_stage.move_tomb_list(step);
    total_distance_ += step;
    // Tested after the step is added, so the sum can end a little past DISTANCE: steps of 8 units
    // finish at 744, not 740.
    if (total_distance_ < DISTANCE) return;
    if constexpr (Mode::SETS_NEXT_BEFORE_LENGTH)
        hand_over(Mode::state_bridge::getInstance(), &in_stage, BATTLE_BRIDGE, resume_battle);
    else
        hand_over_timed(Mode::state_bridge::getInstance(), &in_stage, BATTLE_BRIDGE, resume_battle);
}

// Runs as the scrolling state is left, so the boss panel does not open while the monsters are
// still coming down. The small act word is not hidden here.
template <class Mode> void state_go_to_battle<Mode>::exit(act_stage& in_stage) {
    show_boss_info(in_stage);
    in_stage.ui_scene()->act()->hide();
}

template <class Mode> void state_monster_appear<Mode>::enter(act_stage& in_stage) {
    total_time_ = 0;
    obj::monster_list& monsters = *in_stage.monster_list();
    monsters.refresh_pos(true);
    for_each_unit(monsters, [](obj::unit::unit& in_monster) {
        if (in_monster.is_dead()) return;
        // Straight to its home, without the offset of state_go_to_battle, because the ground does
        // not scroll for a later group.
        in_monster.set_position(in_monster.home_x(), in_monster.home_y());
        in_monster.set_idle();
        in_monster.show_hp_gauge();
        in_monster.bright_ani(APPEAR_FLASH, -1);
    });
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    in_stage.controller()->set_fps(enums::FPS_NORMAL);
}

template <class Mode> void state_monster_appear<Mode>::execute(act_stage& in_stage, double in_elapsed_time) {
    in_stage.update_monster(in_elapsed_time, false);
    total_time_ += in_elapsed_time;
    // Resumes the fight directly, with no bridge state in between. Only the monsters are updated
    // during these two game seconds.
    if (total_time_ >= DURATION) resume_battle(&in_stage);
}

template <class Mode> void state_monster_appear<Mode>::exit(act_stage& in_stage) { show_boss_info(in_stage); }

} // namespace packbound::stages::boss_dungeon::act
