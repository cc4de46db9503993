#pragma once

#include "game/stages/game/bg/bg_boss_stage.h"
#include "game/stages/game/deco/boss_gate/boss_gate.h"
#include "game/stages/game/deco/door.h"
#include "game/stages/game/result_scene/gateway_scene.h"

namespace packbound::stages::game::scene {

/// The pieces on the way into a boss's room that every mode with a boss room holds: the room, the gateway before it
/// with its door, and the gate in the room. The shared boss states move them.
class boss_scenery : public engine::event_dispatcher {
public:
    engine::ref<bg_boss_stage> boss_room;
    engine::ref<gateway_scene> gateway;
    engine::ref<boss_gate> gate;
    engine::ref<door> gateway_door;

    /// Puts the gateway, with its closed door, at that height.
    void show_gateway(double in_y) {
        gateway->set_y(in_y);
        gateway->show();
        gateway_door->show();
        gateway_door->set_pos_using_gate(gateway->get_gateway_pos());
    }
    /// Moves the boss's room and gate, the gateway and its door down, and whatever else the mode hangs there on the
    /// run up to the room; none of them without the room.
    virtual void move_boss_pieces(double in_move) { move_room_pieces(in_move); }
    /// The room, its gate, the gateway and its door alone, as the entry into the room moves them.
    void move_room_pieces(double in_move) {
        if (!boss_room) return;
        for (engine::display_object* const piece :
             std::initializer_list<engine::display_object*>{boss_room, gateway, gate, gateway_door})
            if (piece) piece->set_y(piece->y() + in_move);
    }
};

} // namespace packbound::stages::game::scene

namespace packbound::stages {
using game::scene::boss_scenery;
} // namespace packbound::stages
