/*
 * Supplies what the shared act states need to know about the boss dungeon: which stage is theirs,
 * what the boss panel shows and which monsters make up a group. states::owner is the gate that the
 * owns overrides and reserve_wave go through. reserve_wave reads the act from the run data and the
 * sizes and levels from the table row, then only reserves the monsters in the stage's list.
 */
#include "game/stages/boss_dungeon/state/states.h"

#include "engine/runtime/random.h"
#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/stages/boss_dungeon/game_data.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/boss_dungeon/state/act_states_impl.h"

namespace packbound::stages::boss_dungeon {
namespace {

// The boss of the tenth act.
constexpr int BOSS_INDEX = 65;

} // namespace

// The mode is compared as well as the type, because other modes can run on an act_stage too. A
// null stage ends the test before mode_of would dereference it.
act_stage* states::owner(stage_ingame_abstract* in_stage) {
    act_stage* const stage = as_act_stage(in_stage);
    return stage && mode_of(*stage).stage_id == BOSS_DUNGEON.stage_id ? stage : nullptr;
}

bool state::state_bridge::owns(stage_ingame_abstract* in_stage) const { return states::owner(in_stage) != nullptr; }
bool state::state_idle::owns(stage_ingame_abstract* in_stage) const { return states::owner(in_stage) != nullptr; }
bool state::battle::state_idle_before_battle::owns(stage_ingame_abstract* in_stage) const {
    return states::owner(in_stage) != nullptr;
}
bool state::battle::state_change_mode_ready::owns(stage_ingame_abstract* in_stage) const {
    return states::owner(in_stage) != nullptr;
}

bool states::reset_appear_count(act_stage& in_stage) {
    // The boss dungeon's states run only on its own stage.
    boss_dungeon::game_data* const run = static_cast<stage_boss_dungeon&>(in_stage).game_data();
    return run && run->reset_appear_count();
}

namespace act {
PACKBOUND_ACT_STATES(boss_dungeon::states);

// Returns true only if the panel was filled and shown. A missing panel, an empty monster list or a
// refused refresh gives false and leaves the panel's visibility untouched.
bool show_boss_info(act_stage& in_stage) {
    stages::game_ui::boss_info* const panel = in_stage.boss_info();
    obj::monster_list& monsters = *in_stage.monster_list();
    if (!panel || !monsters.is_exist()) return false;
    if (mode_of(in_stage).shows_every_monster) {
        std::vector<obj::unit::unit*> shown;
        for_each_unit(monsters, [&](obj::unit::unit& in_monster) { shown.push_back(&in_monster); });
        if (!panel->refresh_using_vec(shown)) return false;
    } else if (!panel->refresh(monsters.get_boss())) {
        return false;
    }
    panel->show();
    return true;
}
} // namespace act

bool state::battle::state_go_to_battle::set_boss_info(act_stage& in_stage) { return act::show_boss_info(in_stage); }

// Returns true even when nothing could be reserved. The retry flag has no influence: a repeated
// group is drawn afresh like a first one.
bool state::battle::state_make_monster::reserve_wave(stage_ingame_abstract* in_stage, bool /*in_is_retry*/) {
    act_stage* const stage = states::owner(in_stage);
    const boss_dungeon::game_data* const run = stage ? static_cast<stage_boss_dungeon&>(*stage).game_data() : nullptr;
    const auto* const played =
        run ? logic::boss_dungeon::data::local_data::getInstance().get_data_using_index(run->current_index()) : nullptr;
    // Without the row the empty group is still waited for.
    if (!played) return true;
    obj::monster_list& monsters = *stage->monster_list();
    const int act = run->wave_phase;
    const int count = played->get_enmey_count(act);
    int made = 0;
    // The boss takes one of the act's places and has a level of its own, boss_lv. With a count of
    // 3, a boss phase makes the boss and 2 drawn monsters, another phase 3 drawn ones.
    if (run->is_boss_appear_phase()) {
        monsters.reserve_item_to_make(BOSS_INDEX, played->boss_lv, obj::monster_enum::TYPE_BOSS, nullptr);
        made = 1;
    }
    std::vector<int> candidates = obj::monster_table::getInstance().get_boss_index_vec().value_or(std::vector<int>{});
    // Two acts share each level: the step is added every other act.
    const int level = static_cast<int>(played->start_level + played->level_add * (act - 1) / 2.0);
    // The loop also stops when the candidates run out, so a table with fewer bosses than count
    // gives a smaller group.
    for (; made < count && !candidates.empty(); ++made) {
        // The drawn monster leaves the candidates before it is reserved: a group never holds one twice.
        const auto at = candidates.begin() + static_cast<int>(engine::random() * std::ssize(candidates));
        // The index is copied out first, since erase invalidates the iterator.
        const int picked = *at;
        candidates.erase(at);
        monsters.reserve_item_to_make(picked, level, obj::monster_enum::TYPE_NORMAL, nullptr);
    }
    return true;
}

} // namespace packbound::stages::boss_dungeon
