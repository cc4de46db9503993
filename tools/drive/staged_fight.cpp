/*
 * Sets up a fight on an ordinary field stage with monsters chosen by a plan in place of the
 * stage's own. It sets automatic control, speed and pets, enters the field and waits until the
 * stage's own wave walks in. That wave is then cleared and the state machine is switched to a
 * singleton state that reserves the planned monsters and moves on once they have loaded. The plan
 * must be stored in that state before the switch, because the reservation reads it.
 */
#include "tools/drive/staged_fight.h"

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/stages/game/state/battle/battle_states.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/driver.h"

namespace packbound::drive {
namespace {

constexpr int ORDINARY_STAGE = 3;
// Applies to each of the two waits separately, so a start may take up to 60 seconds before it
// fails.
constexpr double LIMIT_SECONDS = 30;

// Builds a separate loadout from the hero's level, the skill index at 1 and the piece worn in each
// loadout slot.
obj::unit_inventory_data copy_heros_loadout() {
    obj::outfit::full_set_info& worn = *obj::outfit::current_info();
    obj::unit_inventory_data loadout;
    loadout.lv = obj::hero_manager::getInstance().level();
    loadout.skill_index = worn.get_skill_index(1);
    for (const int slot : obj::LOADOUT_SLOTS) loadout.set_equipment(slot, obj::worn_piece(worn.equipment_info(), slot));
    return loadout;
}

class state_make_staged_wave : public stages::state_make_monster_abstract,
                               public engine::singleton<state_make_staged_wave> {
public:
    fight_plan plan;

private:
    bool reserve_wave(stages::stage_ingame_abstract* in_stage, bool /*in_is_retry*/) override {
        loadout_ = copy_heros_loadout();
        // The bridge's keeper data gets the same loadout, set before any monster is reserved.
        logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_data() = loadout_;
        obj::monster_list& monsters = *in_stage->monster_list();
        for (int at = 0; at < std::ssize(plan.monsters); ++at) {
            // The first entries of the plan are the bosses: with three monsters and bosses at 1,
            // entry 0 is a boss and entries 1 and 2 are normal.
            const int type = at < plan.bosses ? obj::monster_enum::TYPE_BOSS : obj::monster_enum::TYPE_NORMAL;
            // Passes the address of the member, not of a local, so the loadout outlives this call.
            monsters.reserve_item_to_make(plan.monsters[at], plan.level, type, &loadout_);
        }
        monsters.add_event_listener(obj::monster_list::EVENT_ALL_MONSTER_LOADED, in_stage, [this, in_stage] {
            // Loading ends later, when the machine may have moved to another state; the check
            // keeps a late event from forcing the monsters' entrance there.
            if (in_stage->state_machine()->current_state() == this) in_stage->brain()->set_monster_appear_state();
        });
        return true;
    }

    /// The opponent's loadout, which the duel's fighter reads for as long as it stands; kept here as the duel keeps
    /// its own.
    obj::unit_inventory_data loadout_;
};

// Progress and game type are set before the stage starts. From another stage a stage change is
// enough; when the field is already current, the battle is left and the stage shown again to begin
// afresh.
void enter_field() {
    auto& progress = logic::stage_data::stage_data_manager::getInstance();
    progress.current_level_set(0, false);
    progress.set_current_stage_using_level(0, ORDINARY_STAGE, false);
    popup_manager::getInstance().hide_all();
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_NORMAL);
    if (stage_manager::getInstance().current_stage_id() != stage_enum::ID_FIELD) {
        stage_manager::getInstance().change_stage(stage_enum::ID_FIELD);
        return;
    }
    stages::leave_battle(field_stage());
    field_stage().show();
}

} // namespace

stages::stage_ingame_abstract& field_stage() {
    // The static cast does no check at run time: the stage registered under the field's id must
    // exist and derive from this type.
    return static_cast<stages::stage_ingame_abstract&>(*stage_manager::getInstance().get_stage(stage_enum::ID_FIELD));
}

// False means that one of the waits ran out; the control type, speed and pets set before it stay
// as they are.
bool start_staged_fight(driver& in_game, const fight_plan& in_plan) {
    logic::game::save_data::getInstance().control_type(game_enum::CONTROL_TYPE_AUTO);
    logic::game::save_data::getInstance().game_speed_type(in_plan.speed_type);
    for (int slot = 0; slot < std::ssize(in_plan.pets); ++slot)
        obj::pet_info_manager::getInstance().set_use_pet(slot, in_plan.pets[slot]);
    enter_field();

    // The stage's own wave is sent away as soon as it has loaded.
    stages::stage_ingame_abstract& field = field_stage();
    const auto is_wave_walking_in = [&] {
        // The brain is tested first because it may still be null while the stage starts.
        return field.brain() && (field.state_machine()->current_state() ==
                                 &engine::instance<stages::game::state::battle::state_monster_appear>());
    };
    if (!in_game.run_until(is_wave_walking_in, LIMIT_SECONDS)) return false;
    field.monster_list()->clear_items(false);
    state_make_staged_wave::getInstance().plan = in_plan;
    field.state_machine()->change_state(&engine::instance<state_make_staged_wave>());
    return in_game.run_until([&] { return field.brain()->is_battle_mode(); }, LIMIT_SECONDS);
}

} // namespace packbound::drive
