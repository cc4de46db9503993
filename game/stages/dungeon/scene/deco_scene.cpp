#include "game/stages/dungeon/scene/deco_scene.h"

#include "game/logic/enums.h"

namespace packbound::stages::dungeon {

void deco_btm_scene::init() { skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>().get()); }

void deco_btm_scene::init_boss_gate(const engine::texture_atlas* in_atlas) {
    if (boss_gate_ || !in_atlas) return;
    boss_gate_ = add_child(engine::make<stages::boss_gate>(in_atlas).get());
    boss_gate_->hide();
}

bool deco_btm_scene::reset() {
    if (boss_gate_) boss_gate_->hide();
    return true;
}

// The print stands in the middle of the way, whatever the screen's height; it and the door wait hidden.
void deco_scene::init() {
    add_child(door_);
    door_->hide();
    magic_print_ = add_child(engine::make<stages::magic_print>().get());
    magic_print_->set_x((enums::WIDTH() - magic_print_->width()) / 2);
    magic_print_->init();
    magic_print_->hide();
    shadow_list_ = add_child(engine::make<stages::shadow_list>().get());
}

bool deco_scene::reset() { return shadow_list_->reset(); }

} // namespace packbound::stages::dungeon
