/*
 * Puts together the screen of a lost bridge floor from the shared revival parts, and cuts its
 * choices down for the keeper's duel.
 */
#include "game/ui/popups/infinite_bridge/infinite_bridge_revival.h"

#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::ui::popups {

infinite_bridge_revival_arg infinite_bridge_revival::sample_arg() {
    infinite_bridge_revival_arg arg;
    arg.gold = 360;
    arg.phase = 2;
    arg.reward_vec = {{obj::reward_enum::TYPE_GOLD_BOX, 0, 520, 1}};
    return arg;
}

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

int infinite_bridge_revival::retry_floor() const {
    // The current floor is the lost one itself, so a retry takes it without adding 1.
    return logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage();
}

// Only the way up and the world button come in, with a counting time of 0.
void infinite_bridge_rebirth_revival::pop_choices() { pop({up_.text, up_.arrow, btn_world_}, 0); }

void infinite_bridge_rebirth_revival::on_popped(engine::display_object* in_part) {
    // The world button is last in the list, so the status follows it.
    if (in_part == btn_world_) show_status();
}

int infinite_bridge_rebirth_revival::shop_type() const { return logic::shop::shop_enum::TYPE_REVIVAL_BOSS; }

} // namespace packbound::ui::popups
