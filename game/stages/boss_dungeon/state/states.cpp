#include "game/stages/boss_dungeon/state/states.h"

#include "game/stages/boss_dungeon/game_data.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/boss_dungeon/state/act_states_impl.h"

namespace packbound::stages::boss_dungeon {

act_stage* states::owner(stage_ingame_abstract* in_stage) {
    act_stage* const stage = as_act_stage(in_stage);
    return stage && stage->mode().stage_id == BOSS_DUNGEON.stage_id ? stage : nullptr;
}

bool states::reset_appear_count(act_stage& in_stage) {
    // The boss dungeon's states run only on its own stage.
    boss_dungeon::game_data* const run = static_cast<stage_boss_dungeon&>(in_stage).game_data();
    return run && run->reset_appear_count();
}

namespace act {
PACKBOUND_ACT_STATES(boss_dungeon::states);
} // namespace act

} // namespace packbound::stages::boss_dungeon
