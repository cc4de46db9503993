/*
 * Fills the sprite with one slate button whose click sends the event that stops the timer, then
 * opens the keeper popup with the floor last given to set_floor, or -1 before that.
 */
#include "game/ui/widgets/keeper_info_btn.h"

#include "game/logic/game/game_events.h"
#include "game/ui/popup/args/rebirth_keeper_detail_arg.h"
#include "game/ui/screen.h"

namespace packbound {

keeper_info_btn::keeper_info_btn(const engine::rect& in_box) {
    kit::add_button(this, in_box, kit::hue::slate, lang_text(lang_enum::TXT_REBIRTH_KEEPER_NORMAL),
                    {this, &keeper_info_btn::on_click});
}

void keeper_info_btn::on_click() {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_RESULT_AUTO_TIMER_STOP);
    popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL, {floor_});
}

} // namespace packbound
