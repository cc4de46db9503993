/*
 * Handles the corridor as one piece, though its parts lie on three layers: it scrolls them, resets
 * them and moves or hides the result. It keeps references to the layers' pieces, so these must be
 * taken again whenever a layer makes or drops one, as with the boss's room and gate.
 */
#include "game/stages/game/scene/field_scenery.h"

#include "game/stages/game/scene/scene.h"

namespace packbound::stages::game::scene {
namespace {

// Shadows drift more slowly than the ground, as if they fell from high above.
constexpr double SHADOW_PACE = 0.7;

void move_down(std::initializer_list<engine::display_object*> in_pieces, double in_move) {
    for (engine::display_object* const piece : in_pieces) piece->set_y(piece->y() + in_move);
}

} // namespace

// The layers must have built their pieces by now: the references are copied once, and the ground
// is listened to at once.
void field_scenery::init() {
    bg = bg_scene->bg();
    result = bg_scene->result_scene();
    gateway = bg_scene->gateway_scene();
    bg->add_event_listener(bg_list_abstract::EVENT_COMPLETE_LOAD, this, [this] { is_bg_loaded_ = true; });
    ground_effects = deco_btm_scene->skill_bg_effect();
    gateway_door = deco_scene->door();
}

void field_scenery::init_boss_room() {
    bg_scene->init_bg_boss_stage();
    boss_room = bg_scene->bg_boss_stage();
}

void field_scenery::init_boss_gate(const engine::texture_atlas* in_atlas) {
    deco_btm_scene->init_boss_gate(in_atlas);
    gate = deco_btm_scene->boss_gate();
}

void field_scenery::clear_boss_pieces() {
    // The references here go before the layers dispose the pieces, so that none is left naming a
    // disposed one.
    gate.reset();
    boss_room.reset();
    deco_btm_scene->clear_boss_gate();
    bg_scene->clear_bg_boss_stage();
}

void field_scenery::reset() {
    bg_scene->reset();
    // The layer may just have dropped the room, so the reference is taken again and becomes null
    // in that case.
    boss_room = bg_scene->bg_boss_stage();
}

void field_scenery::reset_deco() {
    deco_scene->reset();
    deco_btm_scene->reset();
}

void field_scenery::update_bg(double in_move, bool in_need_make_new_item) {
    // Without movement the lists are not updated either, so in_need_make_new_item has no effect on
    // such a call.
    if (in_move == 0) return;
    bg->move(in_move);
    if (wall_list* const walls = deco_scene->wall_list()) walls->update(in_move, in_need_make_new_item);
    // For a move of 10 the ground and walls get 10 and the shadows 7.
    if (shadow_list* const shadows = deco_scene->shadow_list())
        shadows->update(in_move * SHADOW_PACE, in_need_make_new_item);
}

void field_scenery::set_enable_make_new_item(bool in_is_enable) {
    if (shadow_list* const shadows = deco_scene->shadow_list()) shadows->set_enable_make_new_item(in_is_enable);
    if (wall_list* const walls = deco_scene->wall_list()) walls->set_enable_make_new_item(in_is_enable);
}

// All three get the same step, so the gateway and its door keep their places relative to the
// strip.
void field_scenery::move_result(double in_move) { move_down({result, gateway, gateway_door}, in_move); }

void field_scenery::hide_result() {
    result->set_visible(false);
    result->reward_box()->hide();
    gateway->hide();
    gateway_door->hide();
}

} // namespace packbound::stages::game::scene
