#pragma once

#include "game/stages/ingame_abstract/state/waiting_states.h"

// The bridge's general waits, which every part of a floor goes through.
namespace packbound::stages::infinite_bridge {

/// Whether a state's owner is the bridge's stage: the bridge's own states do nothing on any other.
bool is_bridge_stage(stage_ingame_abstract* in_stage);

namespace state {

/// The bridge's rest between floors and while the stage is left.
class state_idle : public idle_state_abstract, public engine::singleton<state_idle> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_bridge_stage(in_stage); }
};

/// The bridge's timed hand-over.
class state_bridge : public bridge_state_abstract, public engine::singleton<state_bridge> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_bridge_stage(in_stage); }
};

} // namespace state
using namespace state;

} // namespace packbound::stages::infinite_bridge
