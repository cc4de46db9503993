/*
 * Makes the fire mountain's side mode by handing its stage constant to make_act_mode().
 */
#include "game/stages/fire_mountain/stage_fire_mountain.h"
#include "tools/drive/modes/act_mode.h"

namespace packbound::drive {

std::unique_ptr<side_mode> make_fire_mountain_mode() { return make_act_mode(stages::fire_mountain::FIRE_MOUNTAIN); }

} // namespace packbound::drive
