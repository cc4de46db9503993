#pragma once

#include "engine/runtime/object.h"
#include "game/common_lib/state/state_machine.h"

namespace packbound::stages::world {

class stage_world;

using world_state_machine = packbound::state_machine<stage_world>;

/// Runs the hub's walks: in at the start of a new game, and out to a battle.
class brain : public engine::object {
public:
    explicit brain(stage_world* in_owner) : state_machine_(in_owner) {}

    world_state_machine* state_machine() { return &state_machine_; }
    /// Leaves the current state and forgets it.
    void clear() { state_machine_.reset(); }

private:
    world_state_machine state_machine_;
};

} // namespace packbound::stages::world
