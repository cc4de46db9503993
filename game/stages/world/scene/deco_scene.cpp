/*
 * Places the angel and the bridge's light once, in init(), and from then on shows and hides the
 * angel alone; the null checks let those calls come before init() too.
 */
#include "game/stages/world/scene/deco_scene.h"

#include "game/stages/world/object/scenery.h"
#include "game/ui/screen.h"

namespace packbound::stages::world::scene {
namespace {

constexpr engine::point GABRIEL_PLACE{450, 260};
constexpr engine::point LIGHT_PLACE{110, 158};
constexpr double LIGHT_ALPHA = 0.7;

} // namespace

void deco_scene::init() {
    gabriel_ = add_child(engine::make<stages::gabriel>());
    gabriel_->set_position(GABRIEL_PLACE.x, GABRIEL_PLACE.y);
    infinite_bridge_light_ = add_child(engine::make<world::infinite_bridge_light>());
    infinite_bridge_light_->set_position(LIGHT_PLACE.x, LIGHT_PLACE.y);
    infinite_bridge_light_->set_alpha(LIGHT_ALPHA);
    // The light starts out hidden, and show_deco() and hide_deco() leave it so; stage_world calls
    // its refresh() whenever the bridge mode is refreshed.
    infinite_bridge_light_->hide(0, 0);
}

bool deco_scene::show_deco() {
    show_gabriel();
    return true;
}

bool deco_scene::hide_deco() {
    hide_gabriel();
    return true;
}

bool deco_scene::show_gabriel() {
    if (gabriel_) gabriel_->show();
    return gabriel_ != nullptr;
}

bool deco_scene::hide_gabriel() {
    if (gabriel_) gabriel_->hide();
    return gabriel_ != nullptr;
}

} // namespace packbound::stages::world::scene
