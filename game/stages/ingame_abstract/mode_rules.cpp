/*
 * Finds the rules a battle stage plays by and brings a side mode's run to its start. The lookup
 * asks the stage object itself for rules and falls back on one shared default object; prepare_run
 * goes through it so that a mode can ready its own record after the common reset and before the
 * character scene starts.
 */
#include "game/stages/ingame_abstract/mode_rules.h"

#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/game/scene/boss_room_pieces.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/game_data_abstract.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages {

namespace {
/// The campaign's rules, for a mode that gives none of its own.
mode_rules& default_rules() {
    // One object serves every stage without its own rules; the base class has no fields, so
    // nothing carries over between stages.
    static mode_rules rules;
    return rules;
}
} // namespace

boss_room_pieces mode_rules::boss_pieces() const { return {}; }

bool mode_rules::may_monsters_hide(const game_data_abstract& in_run) const { return !in_run.is_boss_appear_phase(); }

bool mode_rules::is_waiting_for_revival(const brain_abstract& in_brain) const { return in_brain.is_result_fail_mode(); }

mode_rules& mode_rules::of(stage_ingame_abstract* in_stage) {
    // A null stage also casts to null and so gets the default rules.
    auto* const own = dynamic_cast<mode_rules*>(in_stage);
    return own ? *own : default_rules();
}

const mode_rules& mode_rules::of(const stage_ingame_abstract* in_stage) {
    const auto* const own = dynamic_cast<const mode_rules*>(in_stage);
    return own ? *own : default_rules();
}

bool prepare_run(stage_ingame_abstract* in_stage) {
    // The brain has to exist before the reset below, which reaches the run record through it.
    if (!in_stage->brain() || in_stage->brain()->is_ready_mode()) return false;
    in_stage->show_internal();
    in_stage->reset();
    in_stage->controller()->set_visible_ui(false);
    mode_rules::of(in_stage).prepare_run_data();
    in_stage->character_scene()->start_game();
    in_stage->reward_list()->reset_item_vec();
    obj::item_manager::getInstance().reset_use_revival_item();
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

} // namespace packbound::stages
