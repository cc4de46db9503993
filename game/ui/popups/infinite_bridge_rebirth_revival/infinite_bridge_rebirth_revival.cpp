/*
 * Assembles the screen for a lost keeper duel from the pieces its base class offers, then pops in
 * the way up and the world button, and takes itself off the popup manager once the base has hidden
 * it.
 */
#include "game/ui/popups/infinite_bridge_rebirth_revival/infinite_bridge_rebirth_revival.h"

#include "game/logic/shop/shop_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {

void infinite_bridge_rebirth_revival::build_parts() {
    add_title();
    add_tomb();
    add_up(true);
    add_buttons();
}

void infinite_bridge_rebirth_revival::pop_choices() { pop({up_.text, up_.arrow, btn_world_}, 0); }

void infinite_bridge_rebirth_revival::on_popped(engine::display_object* in_part) {
    // The status waits for the world button; the text and the arrow popping in do not bring it up.
    if (in_part == btn_world_) show_status();
}

int infinite_bridge_rebirth_revival::shop_type() const { return logic::shop::shop_enum::TYPE_REVIVAL_BOSS; }

void infinite_bridge_rebirth_revival::onHide() {
    revival_abstract::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
