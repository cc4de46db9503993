/*
 * Carries a fight from its dead group or fallen team to what comes next. Two counters in the
 * stage's act_game_data steer it: appear_count, the groups still to be made in the act, and
 * wave_phase, the number of the act. While groups remain, start_next_group goes back to
 * state_make_monster; on_wave_cleared raises wave_phase and leads through a pause to the next act
 * or to the won run. A fall leads to state_revival_wait, which offers a revival or gives the run
 * up.
 */
#pragma once

#include "game/logic/boss_dungeon/boss_dungeon_enum.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/skill/skill_enum.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/skill_obj/skill_obj_manager.h"
#include "game/obj/unit/data/ability_triggers.h"
#include "game/stages/boss_dungeon/scene/ui_scene.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/boss_dungeon/state/act_states.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/ui/popup/args/dungeon_revival_confirm_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/theme.h"

namespace packbound::stages::boss_dungeon::act {
namespace battle_detail {

constexpr int BUBBLE_SURPRISE = 2;
constexpr double ACT_PAUSE = 6;
constexpr double RESULT_WORD_FADE = 1;
constexpr double HEAL_RATIO = 0.2;
constexpr double ACT_CLEAR_BRIDGE = 1;
constexpr double MONSTER_RETURN_SECONDS = 1.7;

} // namespace battle_detail

using namespace battle_detail;

// The reserve pets are hidden, not removed: state_move_bridge makes them visible again for the
// walk to the next act.
template <class Mode> void state_battle<Mode>::on_sent_in(stage_ingame_abstract* in_stage) {
    if (!Mode::owner(in_stage)) return;
    for (const engine::ref<obj::pet::pet>& pet : in_stage->pet_list()->sub_items()) pet->set_visible(false);
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
}

template <class Mode> void state_battle<Mode>::on_failed(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<typename Mode::state_revival_wait>());
}

// False means that the act has no group left. state_make_monster takes one off appear_count on
// entry, so this sees the groups not yet made: an act set to 3 has 2 left after its first group,
// two calls here succeed, and the next one finds 0.
template <class Mode> bool state_battle<Mode>::start_next_group(stage_ingame_abstract* in_stage) {
    act_stage* const stage = Mode::owner(in_stage);
    if (!stage || act_data_of(*stage)->appear_count() <= 0) return false;
    game_etc_manager::getInstance().bubble_show(BUBBLE_SURPRISE);
    stage->state_machine()->change_state(&engine::instance<typename Mode::state_make_monster>());
    return true;
}

template <class Mode> void state_battle<Mode>::on_wave_cleared(stage_ingame_abstract* in_stage) {
    act_stage* const stage = Mode::owner(in_stage);
    if (!stage) return;
    act_game_data& run = *act_data_of(*stage);
    game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
    // Raised before the test, so the test asks about the act to come. With MAX_ACT at 10, clearing
    // act 9 gives 10 and act 10 still follows; clearing act 10 gives 11, and the run is won.
    ++run.wave_phase;
    const bool is_cleared = run.wave_phase > logic::boss_dungeon::boss_dungeon_enum::MAX_ACT;
    // The groups of the act just cleared have used the count up, so without this the next act
    // would have no later groups.
    if (!is_cleared) Mode::reset_appear_count(*stage);
    hand_over_state& pause = Mode::state_act_pause::getInstance();
    const battle_step next =
        is_cleared ? enter_state<typename Mode::state_boss_stage_clear> : enter_state<typename Mode::state_act_clear>;
    if constexpr (Mode::SETS_NEXT_BEFORE_LENGTH)
        hand_over(pause, stage, ACT_PAUSE, next);
    else
        hand_over_timed(pause, stage, ACT_PAUSE, next);
}

// Relies on wave_phase as on_wave_cleared leaves it, already raised. Told before that, the last
// act would show the win word instead of the clear word.
template <class Mode> void state_battle<Mode>::tell_wave_cleared(stage_ingame_abstract* in_stage) {
    act_stage* const stage = Mode::owner(in_stage);
    if (!stage) return;
    boss_dungeon::scene::act_ui_scene& hud = *stage->ui_scene();
    if (act_data_of(*stage)->wave_phase > logic::boss_dungeon::boss_dungeon_enum::MAX_ACT)
        hud.result_clear()->show(RESULT_WORD_FADE);
    else
        hud.result_win()->show(RESULT_WORD_FADE);
}

template <class Mode> void state_act_clear<Mode>::enter(act_stage& in_stage) {
    in_stage.controller()->gain_all_reward();
    // Every member casts it, the fallen too, on whom the heal takes no hold.
    const auto heal = [](obj::unit::unit& in_unit) {
        obj::skill_obj_manager::getInstance().make_skill(logic::skill::skill_enum::INDEX_HEAL, &in_unit, {&in_unit},
                                                         false, obj::ability_triggers::heal_effect(HEAL_RATIO));
    };
    heal(*in_stage.hero());
    for_each_unit(*in_stage.pet_list(), heal);
}

// Drops and heals are set off in enter and not waited for here: the first tick already hands over.
template <class Mode> void state_act_clear<Mode>::execute(act_stage& in_stage, double) {
    hand_over_timed(Mode::state_bridge::getInstance(), &in_stage, ACT_CLEAR_BRIDGE,
                    enter_state<typename Mode::state_move_bridge>);
}

template <class Mode> void state_revival_wait<Mode>::enter(act_stage& in_stage) {
    // A revived team can fall again in the same run. A flag still true from the first fall would
    // keep the second offer from showing.
    total_time_ = 0;
    did_show_popup_ = false;
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_FAIL_NOTICE), notice::POSITION_TOP,
                                              theme::NOTICE_FAIL);
    in_stage.monster_list()->return_home(MONSTER_RETURN_SECONDS);
    in_stage.bullet_list()->reset();
    in_stage.controller()->set_visible_ui(false);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

template <class Mode> void state_revival_wait<Mode>::execute(act_stage& in_stage, double in_elapsed_time) {
    // Counted in real time, while the monsters below get game time, so the speed setting does not
    // change the wait.
    total_time_ += real_elapsed_time();
    in_stage.update_monster(in_elapsed_time, false);
    // The order matters: until the time is reached the exchange is not evaluated and the flag
    // stays false. The first tick past it sets the flag and goes on, and later ticks return here,
    // after the monsters' update.
    if (total_time_ < SHOW_POPUP_TIME || std::exchange(did_show_popup_, true)) return;
    popup_manager& popups = popup_manager::getInstance();
    const obj::item_manager& items = obj::item_manager::getInstance();
    // A revival stone comes first, if none was used and one is in stock. Otherwise the dungeon's
    // own revival is offered while revival_count is below its limit, and after that the run is
    // lost.
    if (!items.did_use_revival_item() && items.get_count(obj::item_enum::TYPE_REVIVAL_STONE) > 0) {
        popups.show(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
    } else if (act_data_of(in_stage)->revival_count < logic::boss_dungeon::boss_dungeon_enum::MAX_REVIVAL_COUNT) {
        // If the popup reports that it did not show, the event asks for the revival scene instead,
        // so the player is not left without an offer.
        if (!popups.show(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM,
                         dungeon_revival_confirm_arg{.act = act_data_of(in_stage)->wave_phase}))
            announce(game_enum::EVENT_REVIVAL_SCENE_SHOW);
    } else {
        in_stage.state_machine()->change_state(&engine::instance<typename Mode::state_dungeon_fail>());
    }
}

} // namespace packbound::stages::boss_dungeon::act
