#include "game/stages/game/scene/field_scenery.h"

#include "game/stages/game/scene/scene.h"

namespace packbound::stages {
namespace {

using namespace scene_enum;

// Shadows drift more slowly than the ground, as if they fell from high above.
constexpr double SHADOW_PACE = 0.7;

void move_down(std::initializer_list<engine::display_object*> in_pieces, double in_move) {
    for (engine::display_object* const piece : in_pieces) piece->set_y(piece->y() + in_move);
}

} // namespace

void field_scenery::init() {
    bg = scene_->layer(SCENE_BG)->add_child(make_bg_list(is_blood_).get());
    result = scene_->make_in<result_scene>(SCENE_BG, is_blood_, true);
    gateway = scene_->make_in<gateway_scene>(SCENE_BG);
    intro = scene_->make_in<intro_list>(SCENE_BG);
    ground_effects = scene_->make_in<skill_bg_effect>(SCENE_DECORATION_BTM);
    gateway_door = scene_->make_in<door>(SCENE_DECORATION);
    gateway_door->hide();
    if (!is_blood_) {
        walls_ = scene_->make_in<wall_list>(SCENE_DECORATION);
        shadows_ = scene_->make_in<shadow_list>(SCENE_DECORATION);
    }
    bg->add_event_listener(bg_list_abstract::EVENT_COMPLETE_LOAD, this, [this] {
        is_bg_loaded_ = true;
        report_load();
    });
    result->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, &field_scenery::report_load);
    gateway->add_event_listener(gateway_scene::EVENT_COMPLETE_LOAD, this, &field_scenery::report_load);
}

void field_scenery::init_boss_room() {
    if (boss_room) return;
    boss_room = engine::make<bg_boss_stage>();
    gateway->parent()->add_child_at(boss_room, gateway->parent()->child_index(gateway));
    boss_room->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, &field_scenery::report_load);
}

void field_scenery::init_boss_gate(const engine::texture_atlas* in_atlas) {
    gate = scene_->make_in<boss_gate>(SCENE_DECORATION_BTM, in_atlas);
    gate->set_visible(false);
}

void field_scenery::clear_boss_pieces() {
    gate.dispose_and_reset();
    boss_room.dispose_and_reset();
}

void field_scenery::reset() {
    bg->reset();
    hide_result();
    if (boss_room) boss_room->hide();
    reset_deco();
}

void field_scenery::reset_deco() {
    if (gate) gate->set_visible(false);
    if (!walls_) return;
    shadows_->reset();
    walls_->reset();
}

void field_scenery::update_bg(double in_move, bool in_need_make_new_item) {
    if (in_move == 0) return;
    bg->move(in_move);
    if (!walls_) return;
    walls_->update(in_move, in_need_make_new_item);
    shadows_->update(in_move * SHADOW_PACE, in_need_make_new_item);
}

void field_scenery::set_enable_make_new_item(bool in_is_enable) {
    if (!walls_) return;
    shadows_->set_enable_make_new_item(in_is_enable);
    walls_->set_enable_make_new_item(in_is_enable);
}

void field_scenery::move_result(double in_move) { move_down({result, gateway, gateway_door}, in_move); }

void field_scenery::hide_result() {
    result->set_visible(false);
    result->reward_box()->hide();
    gateway->hide();
    // The door keeps its state; the field's own steps show, place and open it on the way to the result.
}

} // namespace packbound::stages
