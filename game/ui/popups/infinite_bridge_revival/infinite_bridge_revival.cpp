/*
 * Puts together the screen of a lost floor, names the floor that a retry plays, and takes the
 * popup off the manager when it hides.
 */
#include "game/ui/popups/infinite_bridge_revival/infinite_bridge_revival.h"

#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {

void infinite_bridge_revival::build_parts() {
    add_title();
    add_panel();
    add_tomb();
    add_warning();
    add_down(true);
    add_up(true);
    add_gold_line();
    add_buff_dolls();
    add_buttons();
}

// The popup's show keeps only gold, phase, rewards and revival count, so the floor is read from
// the bridge's progress at each call.
int infinite_bridge_revival::retry_floor() const {
    return logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage();
}

void infinite_bridge_revival::onHide() {
    revival_abstract::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
