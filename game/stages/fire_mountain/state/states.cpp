#include "game/stages/fire_mountain/state/states.h"

#include "game/stages/boss_dungeon/state/act_states_impl.h"
#include "game/stages/fire_mountain/game_data.h"
#include "game/stages/fire_mountain/scene/scenes.h"
#include "game/stages/fire_mountain/stage_fire_mountain.h"

namespace packbound::stages::fire_mountain {

boss_dungeon::act_stage* states::owner(stage_ingame_abstract* in_stage) {
    return dynamic_cast<stage_fire_mountain*>(in_stage);
}

bool states::reset_appear_count(boss_dungeon::act_stage& in_stage) {
    auto& stage = static_cast<stage_fire_mountain&>(in_stage);
    const auto* const own = dynamic_cast<const brain*>(stage.brain());
    return own && stage.game_data() && stage.game_data()->reset_appear_count(own->dungeon_data());
}

} // namespace packbound::stages::fire_mountain

namespace packbound::stages::boss_dungeon::act {
PACKBOUND_ACT_STATES(fire_mountain::states);
} // namespace packbound::stages::boss_dungeon::act
