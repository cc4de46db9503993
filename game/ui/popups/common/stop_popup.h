#pragma once

#include "game/ui/popups/common/message_panel.h"

#include <utility>
#include <vector>

namespace packbound {

/// A message that stops play: the game goes offline, and neither the back key nor a touch outside closes it.
class stop_popup : public message_panel {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    explicit stop_popup(int in_text_id) : message_panel(STOP_MESSAGE_BOX, STOP_MESSAGE_SIZE), text_id_(in_text_id) {}

    virtual void add_buttons() = 0;
    /// Only the first press of any button counts. The button takes its place on each show.
    void add_stop_button(button_place in_place, const char* in_frame, int in_caption_id, engine::callback<> in_action);

private:
    void init_contents() override;

    int text_id_;
    // Laid out on every show, with the message.
    std::vector<std::pair<text_button*, button_place>> buttons_;
};

} // namespace packbound
