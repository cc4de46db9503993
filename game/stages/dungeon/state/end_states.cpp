// The end of a run: the clear or the defeat, the payment behind the result, and the walk into the next run.

#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/stages/dungeon/state/states.h"
#include "game/stages/game/scene/boss_room_pieces.h"
#include "game/stages/game/state/result/result_states.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/util/stage_helper.h"
#include "game/ui/popup/args/dungeon_result_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::dungeon {
namespace {

constexpr double LINE_UP_MAX = 2;
constexpr double LINE_UP_MIN = 1;
constexpr double LEAVE_VEL = 400;
constexpr double LEAVE_LINE_Y = -400;
constexpr double LEAVE_PITCH_PER_PET = 80;

// Both endings call this once from begin, so a won and a lost run settle the dolls alike.
void settle_dolls() { logic::buff_doll::buff_doll_time_manager::getInstance().sub_remain_time(); }

// The pets are revived first because reset_character walks only the living team; in the other
// order a fallen pet would miss its marching place. The limits are 1 to 2 real seconds, whereas
// the DURATION of the two calling states counts game seconds.
void line_up(stage_ingame_abstract* in_stage) {
    game::state::result::state_result::revival_pet(in_stage->hero(), in_stage->pet_list());
    state_run_prev_act_gate_after::reset_character(in_stage->controller(), in_stage->hero(), in_stage->pet_list(),
                                                   LINE_UP_MIN, LINE_UP_MAX, true);
}

} // namespace

// The cast tests the real type of the stage, so a null stage gives false too. The states here ask
// this before they use as_dungeon.
bool is_dungeon_stage(stage_ingame_abstract* in_stage) { return dynamic_cast<stage_dungeon*>(in_stage) != nullptr; }

double state_dungeon_clear::begin(stage_ingame_abstract* in_stage) {
    // A win gathers the drops; state_dungeon_fail resets the reward list instead.
    in_stage->controller()->gain_all_reward();
    in_stage->tomb_list()->reset();
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    as_dungeon(in_stage).deco_scene()->door()->ani_open();
    // The hero has to be revived before line_up, which places only the living.
    in_stage->controller()->revival_hero_after_battle();
    in_stage->hero()->ani_walk();
    line_up(in_stage);
    settle_dolls();
    return DURATION;
}

void state_dungeon_clear::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_result>());
}

// Clears the field first, then rebuilds the team on it. The hero is revived and reset before he is
// put at the bottom centre, and line_up comes last so that the walk starts from that place.
double state_dungeon_fail::begin(stage_ingame_abstract* in_stage) {
    in_stage->tomb_list()->reset();
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    in_stage->monster_list()->clear_items(false);
    in_stage->reward_list()->reset_item_vec();
    obj::hero::hero& hero = *in_stage->hero();
    hero.revival(1);
    hero.reset();
    hero.ani_walk();
    hero.set_position(game_enum::HERO_CENTER_POS_X, game_enum::hero_btm_pos_y());
    line_up(in_stage);
    settle_dolls();
    return DURATION;
}

void state_dungeon_fail::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_result>());
}

void state_result::enter(stage_ingame_abstract* in_stage) {
    if (!is_dungeon_stage(in_stage)) return;
    game_data& run = *as_dungeon(in_stage).game_data();
    // The phase names the act being fought, so the cleared acts are one fewer: a defeat in act 3
    // pays 2 acts, and with 100 experience an act that is 200. A defeat in act 1 pays 0. After a
    // full clear the phase already stands one past the last act, so the same formula counts them
    // all.
    const int cleared = run.wave_phase - 1;
    const int exp = run.stage_exp() * cleared;
    // The payment, the experience and the result's record all go into this turn's one commit.
    run.take_reward(cleared);
    in_stage->stage_helper()->take_exp(exp, true);
    dungeon_result_arg result;
    result.dungeon_index = logic::dungeon::dungeon_manager::getInstance().dungeon_index;
    result.gold = run.total_gain_gold();
    // A run without a reward list shows an empty one in the popup.
    result.reward_vec = run.total_gain_reward_vec(cleared).value_or(game_data::reward_vec{});
    result.clear_wave = cleared;
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_RESULT, result);

    obj::hero::hero& hero = *in_stage->hero();
    // From here on the team is only made ready to stand behind the popup: berserker modes and
    // buffs end for the hero and the pets alike, and the HUD is hidden.
    stand_still(in_stage);
    hero.berserker_mode_end(-1);
    hero.unclocking();
    hero.reset_buff();
    in_stage->pet_list()->berserker_mode_end();
    in_stage->pet_list()->reset_buff();
    in_stage->controller()->set_visible_ui(false);
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    // Announced after the modes and buffs have ended, so that listeners work out the speed without
    // them.
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void state_go_to_next::enter(stage_ingame_abstract* in_stage) {
    if (!is_dungeon_stage(in_stage)) return;
    // The state is a singleton, so the flag from an earlier walk must be cleared, or execute would
    // ask for the next run at once.
    has_arrived_ = false;
    vel_ = LEAVE_VEL;
    // Up is towards smaller y. The line lies 80 units higher for each entry that pet_info_manager
    // counts, so that the pets behind the hero can leave too: with 5 entries it is -400 - 80 * 5 =
    // -800. The count doesn't come from the pets on the stage.
    dest_y_ = LEAVE_LINE_Y - LEAVE_PITCH_PER_PET * obj::pet_info_manager::getInstance().data_length();
    in_stage->hero()->ani_walk();
    stage_dungeon& stage = as_dungeon(in_stage);
    stage.deco_scene()->door()->ani_open();
    // The door above is opened without a test, but the boss gate may be absent.
    if (stage.deco_btm_scene()->boss_gate()) stage.deco_btm_scene()->boss_gate()->door()->open();
    popup_manager::getInstance().hide(popup_enums::POPUP_DUNGEON_RESULT);
}

void state_go_to_next::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_dungeon_stage(in_stage)) return;
    if (!has_arrived_) {
        // Tested before the move, so the frame that crosses the line is noticed on the next call,
        // which announces the retry without moving further.
        has_arrived_ = in_stage->hero()->y() < dest_y_;
        if (!has_arrived_) {
            const double step = vel_ * in_elapsed_time;
            in_stage->hero()->set_y(in_stage->hero()->y() - step);
            // The pets get the hero's own step, which keeps the distances within the team: at 400
            // units a second, a frame of 0.05 s moves everyone 20.
            state_intro_run::move_pet(in_stage, step);
            return;
        }
    }
    announce(game_enum::EVENT_RETRY_STAGE);
}

} // namespace packbound::stages::dungeon
