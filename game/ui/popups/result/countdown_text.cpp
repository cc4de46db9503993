/*
 * Draws a number of seconds in one text: init makes the text empty and hides it if asked, and
 * show_seconds writes a number and brings it into view.
 */
#include "game/ui/popups/result/countdown_text.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::ui::popups {

void countdown_text::init() {
    constexpr double TEXT_SIZE = 34;
    txt_seconds_ =
        kit::add_text(this, {0, 0, 80, 60}, {}, {TEXT_SIZE, color_}, text_align_enum::LEFT, text_align_enum::TOP);
    if (starts_hidden_) set_visible(false);
}

void countdown_text::show_seconds(int in_seconds) {
    txt_seconds_->set_text(to_text(in_seconds));
    set_visible(true);
}

} // namespace packbound::ui::popups
