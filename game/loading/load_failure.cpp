/*
 * Reports a failed load in a popup and, for files the game needs, keeps the retries until it
 * closes.
 */
#include "game/loading/load_failure.h"

#include "engine/runtime/timer.h"
#include "game/loading/loading_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound {

void load_failure::report() {
    loading_manager::getInstance().hide_circle();
    popup_manager::getInstance().show_common_popup(lang_text(lang_enum::TXT_MB_SHORTAGE),
                                                   common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
}

// The listener is in place before the popup appears, so its closing cannot be missed.
void load_failure::offer_retry(engine::callback<> in_retry) {
    retries_.push_back(std::move(in_retry));
    game_manager::getInstance().add_event_listener(game_enum::EVENT_HIDE_COMMON_POPUP, this,
                                                   &load_failure::run_retries);
    report();
}

void load_failure::run_retries() {
    // Listener and list are cleared before any retry runs, so a retry that fails again can call
    // offer_retry and start a new round.
    game_manager::getInstance().remove_event_listeners(this);
    for (const engine::callback<>& retry : std::exchange(retries_, {})) engine::post(retry);
}

} // namespace packbound
