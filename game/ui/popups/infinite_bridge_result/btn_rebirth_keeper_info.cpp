/*
 * Makes a button from the given atlas and, on a tap, opens the keeper's detail popup for the floor
 * fixed at construction.
 */
#include "game/ui/popups/infinite_bridge_result/btn_rebirth_keeper_info.h"

#include "game/logic/game/game_enum.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup/args/rebirth_keeper_detail_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

btn_rebirth_keeper_info::btn_rebirth_keeper_info(const engine::texture_atlas* in_atlas, int in_floor)
    : floor_(in_floor) {
    btn_ = ui_util::init_btn(this, in_atlas, "btn_rebirth_info", "", {this, &btn_rebirth_keeper_info::on_click}, 0, 0,
                             true);
}

void btn_rebirth_keeper_info::on_click() {
    play_click();
    // The result screen answers this with its stop_timer, so its countdown cannot move on to the
    // next floor behind the popup.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_RESULT_AUTO_TIMER_STOP);
    popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL, {floor_});
}

} // namespace packbound
