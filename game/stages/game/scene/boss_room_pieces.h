#pragma once

#include "game/stages/game/bg/bg_boss_stage.h"
#include "game/stages/game/deco/boss_gate/boss_gate.h"
#include "game/stages/game/deco/door.h"
#include "game/stages/game/result_scene/gateway_scene.h"

namespace packbound::stages::game::scene {

/// The pieces on the way into a boss's room, as a mode's stage reads them from its own layers at each call: the room,
/// the gateway before it with its door, and the gate in the room. The shared boss states move them.
struct boss_room_pieces {
    bg_boss_stage* boss_room = nullptr;
    gateway_scene* gateway = nullptr;
    boss_gate* gate = nullptr;
    door* gateway_door = nullptr;
    /// A piece of the mode's own that goes down with the room on the run up to it, such as the dungeon's magic print.
    engine::display_object* rider = nullptr;

    /// Puts the gateway, with its closed door, at that height; the run up to the boss room shows the angel with the
    /// gateway, before the door.
    void show_gateway(double in_y, bool in_with_gabriel = false) const {
        gateway->set_y(in_y);
        gateway->show();
        if (in_with_gabriel) gateway->show_gabriel();
        show_door();
    }
    /// The same for a mode that shows the gateway first and then puts it at its height.
    void show_then_place_gateway(double in_y, bool in_with_gabriel = false) const {
        gateway->show();
        if (in_with_gabriel) gateway->show_gabriel();
        gateway->set_y(in_y);
        show_door();
    }
    /// The gateway's closed door, shown on it.
    void show_door() const {
        gateway_door->show();
        gateway_door->set_pos_using_gate(gateway->get_gateway_pos());
    }
    /// The run up to the room moves the room, its gate, the gateway, its door and the rider down; none of them
    /// without the room.
    void move_boss_pieces(double in_move) const {
        if (!boss_room) return;
        move_room_pieces(in_move);
        if (rider) rider->set_y(rider->y() + in_move);
    }
    /// The room, its gate, the gateway and its door alone, as the entry into the room moves them.
    void move_room_pieces(double in_move) const {
        if (!boss_room) return;
        for (engine::display_object* const piece :
             std::initializer_list<engine::display_object*>{boss_room, gateway, gate, gateway_door})
            if (piece) piece->set_y(piece->y() + in_move);
    }
};

} // namespace packbound::stages::game::scene

namespace packbound::stages {
using game::scene::boss_room_pieces;
} // namespace packbound::stages
