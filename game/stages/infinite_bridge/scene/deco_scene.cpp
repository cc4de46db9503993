/*
 * Fills the three decoration layers with one piece each; the door starts hidden, and the clouds
 * draw on the atlas given at construction.
 */
#include "game/stages/infinite_bridge/scene/deco_scene.h"

namespace packbound::stages::infinite_bridge {

void deco_btm_scene::init() { skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>().get()); }

void deco_scene::init() {
    door_ = add_child(engine::make<stages::door>(nullptr).get());
    door_->hide();
}

void deco_top_scene::init() { cloud_ = add_child(engine::make<infinite_bridge::cloud_list>(atlas_).get()); }

} // namespace packbound::stages::infinite_bridge
