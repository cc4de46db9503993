// An act's waves, from the making of each to its fight, and what a fallen team is offered.

#include "engine/runtime/log.h"
#include "game/logic/dungeon/data/dungeon_data.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/stages/dungeon/scene/ui_scene.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/stages/dungeon/state/states.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/ui/popup/args/dungeon_revival_confirm_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::dungeon {
namespace {

/// The row of the chosen dungeon, or null.
const logic::dungeon::data::dungeon_data* chosen_dungeon_row() {
    // The index is read afresh on each call, and the result may be null, so callers test it before
    // use.
    return logic::dungeon::data::local_data::getInstance().get_data_using_index(
        logic::dungeon::dungeon_manager::getInstance().dungeon_index);
}

constexpr double ACT_PAUSE_SECONDS = 6;
constexpr double WORD_FADE_SECONDS = 1;
constexpr int BUBBLE_SURPRISE = 2;

} // namespace

// Spends one of the act's appearances as a wave begins. start_next_group later reads what is left:
// from a count of 2, the first wave leaves 1, so another group may start; the second leaves 0, and
// no more follow.
void state_make_monster::begin_wave(stage_ingame_abstract* in_stage) {
    auto& run = *as_dungeon(in_stage).game_data();
    run.appear_count(run.appear_count() - 1);
}

bool state_make_monster::reserve_wave(stage_ingame_abstract* in_stage, bool in_is_retry) {
    const game_data& run = *as_dungeon(in_stage).game_data();
    const auto* const dungeon = chosen_dungeon_row();
    const std::vector<int>* const monsters = dungeon ? dungeon->get_enmey(run.wave_phase) : nullptr;
    // A missing row, an empty list for this act or a stage without a monster list all reserve
    // nothing and return false. Only the first try reports it, so repeated retries don't fill the
    // log.
    if (!monsters || monsters->empty() || !in_stage->monster_list()) {
        if (!in_is_retry) engine::report_problem("[dungeon state_make_monster] make monster error!");
        return false;
    }
    obj::monster_list& list = *in_stage->monster_list();
    // The boss takes its index and level from the dungeon's row, outside the per-act level formula
    // below, and is queued before the act's normal monsters.
    if (run.is_boss_appear_phase())
        list.reserve_item_to_make(dungeon->boss_index(), dungeon->boss_lv(), obj::monster_enum::TYPE_BOSS, nullptr);
    // Act 1 fights at the start level and each later act adds one step: with a start of 10 and an
    // addition of 5, act 3 gives 10 + 5 * 2 = 20.
    const int level = dungeon->start_level() + dungeon->level_add() * (run.wave_phase - 1);
    for (const int index : *monsters) list.reserve_item_to_make(index, level, obj::monster_enum::TYPE_NORMAL, nullptr);
    return true;
}

void state_battle::on_failed(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_revival_wait>());
}

bool state_battle::start_next_group(stage_ingame_abstract* in_stage) {
    // False tells the caller that the act has no wave left; the state is then unchanged and no
    // bubble shows.
    if (as_dungeon(in_stage).game_data()->appear_count() <= 0) return false;
    game_etc_manager::getInstance().bubble_show(BUBBLE_SURPRISE);
    in_stage->state_machine()->change_state(&engine::instance<state_make_monster>());
    return true;
}

void state_battle::on_wave_cleared(stage_ingame_abstract* in_stage) {
    game_data& run = *as_dungeon(in_stage).game_data();
    game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
    // The phase moves on before the test, so it already names the next act. If MAX_ACT is 5,
    // clearing act 4 gives 5 and opens the gate, while clearing act 5 gives 6 and ends the run.
    // The appearances are refilled only when another act follows.
    const bool is_cleared = ++run.wave_phase > logic::dungeon::dungeon_enum::MAX_ACT;
    if (!is_cleared) run.reset_appear_count();
    hand_over(state_idle_before_battle::getInstance(), in_stage, ACT_PAUSE_SECONDS,
              is_cleared ? enter_state<state_boss_stage_clear> : enter_state<state_gate_open>);
}

void state_battle::tell_wave_cleared(stage_ingame_abstract* in_stage) {
    dungeon::ui_scene& hud = *as_dungeon(in_stage).ui_scene();
    // This reads the phase without raising it, so it agrees with on_wave_cleared only after that
    // method has counted the act.
    if (as_dungeon(in_stage).game_data()->wave_phase > logic::dungeon::dungeon_enum::MAX_ACT)
        hud.result_clear()->show(WORD_FADE_SECONDS);
    else
        hud.result_win()->show(WORD_FADE_SECONDS);
}

// The stone is tried first and doesn't look at revival_count here; the count limits only the
// second offer. With neither open, the run goes straight to the defeat without a popup.
void state_revival_wait::offer_revival(stage_ingame_abstract* in_stage) {
    const game_data& run = *as_dungeon(in_stage).game_data();
    if (can_use_revival_stone())
        popup_manager::getInstance().show(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
    else if (run.revival_count < logic::dungeon::dungeon_enum::MAX_REVIVAL_COUNT)
        popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM, {.act = run.wave_phase});
    else
        in_stage->state_machine()->change_state(&engine::instance<state_dungeon_fail>());
}

} // namespace packbound::stages::dungeon
