/*
 * Builds what the ten-act layers hold and readies it again between runs. The ground layer takes
 * its list from the mode's `make_list` and passes the list's load event on as its own, which is
 * what the stage listens for. The layer over the fighters takes its print from `make_print` and
 * keeps it hidden. Both of these answer false to `reset` until their pieces are made.
 */
#include "game/stages/boss_dungeon/scene/scenes.h"

#include "game/logic/enums.h"
#include "game/stages/game/deco/shadow/shadow_list.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::boss_dungeon {
namespace scene {

// The bridge is made, and starts to load, when the layer joins the field.
void act_bg_scene::init() {
    kit::on_first_joining(this, {this, [this] {
                                     bg_ = add_child(make_list());
                                     bg_->add_event_listener(boss_dungeon::bg::bridge_list::EVENT_COMPLETE_LOAD, this,
                                                             [this] {
                                                                 is_loaded_ = true;
                                                                 dispatch_event(EVENT_COMPLETE_LOAD);
                                                             });
                                 }});
}

bool act_bg_scene::reset() { return bg_ && bg_->reset(0); }

void act_deco_btm_scene::init() {
    kit::on_first_joining(this,
                          {this, [this] { skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>()); }});
}

engine::ref<deco::act_magic_print> deco_scene::make_print() const { return engine::make<deco::magic_print>(); }

void act_deco_scene::init() {
    // The print is made here because a constructor of this class could not reach the mode's
    // override of `make_print`.
    magic_print_ = add_child(make_print());
    magic_print_->set_position((enums::WIDTH() - magic_print_->width()) / 2, 0);
    magic_print_->init();
    magic_print_->hide();
    shadow_list_ = add_child(engine::make<stages::shadow_list>());
}

bool act_deco_scene::reset() {
    if (!shadow_list_) return false;
    shadow_list_->reset();
    return true;
}

} // namespace scene

} // namespace packbound::stages::boss_dungeon
