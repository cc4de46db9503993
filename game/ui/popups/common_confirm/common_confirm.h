#pragma once

#include "game/ui/popup/args/common_confirm_arg.h"
#include "game/ui/popups/common/message_panel.h"

namespace packbound {

/// Asks before an action, such as spending or selling: one labelled button does it, the close button does not.
class common_confirm : public popup_with<common_confirm_arg, message_panel> {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void init_contents() override;
    void onHide() override;
    void onClose();

private:
    void on_action();

    engine::ref<engine::button> btn_close_;
    engine::ref<text_button> btn_action_;
    /// Counts the requests shown, so that the action can tell whether it asked a new one.
    unsigned requests_shown_ = 0;
};

} // namespace packbound
