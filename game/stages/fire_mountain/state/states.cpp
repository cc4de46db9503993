/*
 * Fills an act's wave for the shared battle states and ties those states to the fire mountain's
 * stage. `reserve_wave` joins the table row held by the brain with the run data held by the stage,
 * then reserves the boss, the act's fixed monsters and random ones from the run's pool, in that
 * order. One running count spans the three groups, so the pool fills just the places left over.
 */
#include "game/stages/fire_mountain/state/states.h"

#include "engine/runtime/random.h"
#include "game/contents/fire_mountain/logic/data/fire_mountain_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/stages/boss_dungeon/state/act_states_impl.h"
#include "game/stages/fire_mountain/game_data.h"
#include "game/stages/fire_mountain/scene/scenes.h"
#include "game/stages/fire_mountain/stage_fire_mountain.h"

namespace packbound::stages::fire_mountain {
namespace {

// The boss of the tenth act.
constexpr int BOSS_INDEX = 74;
constexpr int FIXED_MONSTER = 21;
constexpr int FIXED_BOSS_GUARD = 73;

/// The monsters that an act always brings before it is filled up from the pool.
std::vector<int> fixed_monsters(int in_act) {
    if (in_act >= 1 && in_act <= 5) return std::vector<int>(4, FIXED_MONSTER);
    // Indexed by act minus 6: act 8 reads GUARDS[2] and brings two guards, act 6 reads 0 and gets
    // an empty list.
    constexpr int GUARDS[] = {0, 1, 2, 3, 2};
    if (in_act >= 6 && in_act <= 10) return std::vector<int>(GUARDS[in_act - 6], FIXED_BOSS_GUARD);
    return {};
}

} // namespace

boss_dungeon::act_stage* states::owner(stage_ingame_abstract* in_stage) {
    // Null for a stage of another kind, which is what makes the `owns` checks below answer false.
    return dynamic_cast<stage_fire_mountain*>(in_stage);
}

bool state::state_bridge::owns(stage_ingame_abstract* in_stage) const { return states::owner(in_stage) != nullptr; }
bool state::state_idle::owns(stage_ingame_abstract* in_stage) const { return states::owner(in_stage) != nullptr; }
bool state::battle::state_change_mode_ready::owns(stage_ingame_abstract* in_stage) const {
    return states::owner(in_stage) != nullptr;
}

bool states::reset_appear_count(boss_dungeon::act_stage& in_stage) {
    // This cast is unchecked, so the caller must pass a fire mountain stage; the brain is checked,
    // and without it or the run data the answer is false.
    auto& stage = static_cast<stage_fire_mountain&>(in_stage);
    const auto* const own = dynamic_cast<const brain*>(stage.brain());
    return own && stage.game_data() && stage.game_data()->reset_appear_count(own->dungeon_data());
}

bool state::battle::state_make_monster::reserve_wave(stage_ingame_abstract* in_stage, bool /*in_is_retry*/) {
    auto* const stage = dynamic_cast<stage_fire_mountain*>(in_stage);
    // The row is the brain's, which the run was started with.
    const auto* const own = stage ? dynamic_cast<const brain*>(stage->brain()) : nullptr;
    const fire_mountain_data* const record = own ? own->dungeon_data() : nullptr;
    const fire_mountain::game_data* const run = stage ? stage->game_data() : nullptr;
    // Without the row the empty wave is still waited for.
    if (!record || !run) return true;
    obj::monster_list& monsters = *stage->monster_list();
    const int act = run->wave_phase;
    const int count = record->get_enmey_count(act);
    int counted = 0;
    if (run->is_boss_appear_phase()) {
        monsters.reserve_item_to_make(BOSS_INDEX, record->boss_lv(), obj::monster_enum::TYPE_BOSS, nullptr);
        counted = 1;
    }
    // The first act plays at the start level itself: with start 10 and 3 added per act, act 4
    // gives 10 + 3 * 3 = 19.
    const int level = record->start_level() + record->level_add() * (act - 1);
    for (const int fixed : fixed_monsters(act)) {
        if (level >= 1) monsters.reserve_item_to_make(fixed, level, obj::monster_enum::TYPE_NORMAL, nullptr);
        ++counted;
    }
    const std::span<const int> pool = run->enable_monster_index_vec();
    // The act's count limits the pool draws alone; boss and fixed monsters come even where they
    // exceed it. With a count of 6 and four fixed monsters, two are drawn. An empty pool ends the
    // filling early.
    for (; !pool.empty() && counted < count; ++counted) {
        // The cap keeps the index inside the pool should the draw round up to its size; a draw of
        // 0.5 from three gives index 1.
        const int drawn =
            pool[std::min<std::size_t>(pool.size() - 1, static_cast<std::size_t>(engine::random() * pool.size()))];
        monsters.reserve_item_to_make(drawn, level, obj::monster_enum::TYPE_NORMAL, nullptr);
    }
    return true;
}

} // namespace packbound::stages::fire_mountain

namespace packbound::stages::boss_dungeon::act {
PACKBOUND_ACT_STATES(fire_mountain::states);
} // namespace packbound::stages::boss_dungeon::act
