/*
 * Hands the pieces of the dungeon's scenes to the shared boss states and adds the magic print to
 * their common movement. The pointers are read once, in the constructor, so the background's parts
 * and the gate must already be built by then.
 */
#include "game/stages/dungeon/scene/dungeon_scenery.h"

#include "game/loading/loading_manager.h"
#include "game/logic/util/text_format.h"
#include "game/stages/game/scene/scene.h"

#include <cmath>

namespace packbound::stages::dungeon {
namespace {

void move_down(std::initializer_list<engine::display_object*> in_pieces, double in_move) {
    for (engine::display_object* const piece : in_pieces)
        if (piece) piece->set_y(piece->y() + in_move);
}

} // namespace

dungeon_scenery::dungeon_scenery(bg_scene* in_bg, deco_btm_scene* in_deco_btm, deco_scene* in_deco) : deco_(in_deco) {
    boss_room = in_bg->bg_boss_stage();
    gateway = in_bg->gateway_scene();
    gate = in_deco_btm->boss_gate();
    gateway_door = in_deco->door();
}

void dungeon_scenery::move_boss_pieces(double in_move) {
    // Without a boss's room nothing moves, the print included.
    if (!boss_room) return;
    boss_scenery::move_boss_pieces(in_move);
    move_down({deco_->magic_print()}, in_move);
}

} // namespace packbound::stages::dungeon
