/*
 * Gives one choice of the bridge's pause box its picture and caption; a tap closes that box,
 * leaves a flag on the bridge's manager and sends the game back.
 */
#include "game/ui/popups/infinite_bridge_result/btn_select_infinite_bridge_reset.h"

#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {

void btn_select_infinite_bridge_reset::init(const engine::texture_atlas* in_atlas) {
    init_btn(in_atlas);
    img_ = ui_util::init_img(this, in_atlas, "infinite_bridge_reset", 0, 0);
    init_text_name(lang_text(lang_enum::IB_PAUSE));
}

void btn_select_infinite_bridge_reset::onClick() {
    play_click();
    popup_manager::getInstance().hide(popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE);
    // Raised before BACK goes out, so that a listener run by that event already finds it set.
    logic::infinite_bridge::infinite_bridge_manager::getInstance().is_reserved_show_reset_ui = true;
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
}

} // namespace packbound::ui::popups
