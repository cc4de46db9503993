/*
 * Shows a fixed text with buttons that the subclass supplies through add_buttons. Each button is
 * kept with its place when the contents are built, and show sets the text and lays the row out.
 */
#include "game/ui/popups/common/stop_popup.h"

#include "game/logic/Session.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound {

void stop_popup::init_contents() {
    message_panel::init_contents();
    // Comes after the base has made the group and atlas that the buttons are built from, and
    // before the popup is declared complete.
    add_buttons();
    complete_init();
}

void stop_popup::add_stop_button(button_place in_place, const char* in_frame, int in_caption_id,
                                 engine::callback<> in_action) {
    const auto on_press = [this, in_action] {
        if (claim_click(*this)) in_action();
    };
    // Made without a place, which is stored beside the button for show to apply.
    buttons_.emplace_back(add_button(in_frame, lang_text(in_caption_id), {this, on_press}, std::nullopt), in_place);
}

bool stop_popup::show(popup_arg in_arg) {
    if (!message_panel::show(in_arg)) return false;
    set_message(lang_text(text_id_));
    for (const auto& [button, place] : buttons_) place_button(button, place);
    logic::Session::getInstance().set_network_disable(false);
    remove_click_event();
    return true;
}

} // namespace packbound
