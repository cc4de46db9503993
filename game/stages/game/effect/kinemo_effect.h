#pragma once

#include "engine/vexel/container.h"
#include "game/logic/game/game_event_data.h"

namespace packbound::stages {

/// Plays a skeleton file's first animation at a place, then removes it.
engine::display_object* play_skeleton_once(engine::container* in_layer, const std::string& in_filename,
                                           position in_place);

/// Plays the skeleton of an effect type, placed and scaled for its target. False for a type that has none.
bool make_kinemo_effect(engine::container* in_layer, const effect_request& in_request);

} // namespace packbound::stages
