/*
 * Routes one press of the back key to a single action, tried in a fixed order of precedence:
 * tutorial, story, top popup, stage.
 */
#include "game/logic/back_btn_manager/back_btn_manager.h"

#include "game/common_lib/registry.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound {

bool back_btn_manager::touch_back_btn() {
    // The callback may be unset, so it is tested before it is called.
    const auto is_tutorial_playing = registry::getInstance().is_tutorial_playing;
    popup_manager& popups = popup_manager::getInstance();
    if (is_tutorial_playing && is_tutorial_playing()) {
        show_tuto_stop_popup();
    } else if (popups.is_show(popup_enums::POPUP_STORY)) {
        // The story popup is tested ahead of the general popup branch, which would merely hide it
        // and send no skip event.
        game_manager::getInstance().dispatch_event(game_enum::EVENT_SKIP);
    } else if (const int top = popups.pop_showing_index(); top >= 0) {
        popups.hide(top);
    } else {
        game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN);
    }
    return true;
}

bool back_btn_manager::show_tuto_stop_popup() {
    // Nothing ends yet: the registry's end_tutorial is handed over as the popup's callback.
    popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::TXT_SKIP),
                                                           lang_text(lang_enum::TXT_TUTO_SKIP),
                                                           {this, registry::getInstance().end_tutorial});
    return true;
}

} // namespace packbound
