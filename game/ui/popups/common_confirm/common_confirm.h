#pragma once

#include <string>

#include "game/ui/popup/args/common_confirm_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/popups/common/message_panel.h"

namespace packbound {

/// The question being asked, held ahead of the panel's message and buttons.
struct common_confirm_fields {
    std::string btn_str_;
    std::string desc_;
    engine::callback<> callback_;
};

/// Asks before an action, such as spending or selling: one labelled button does it, the close button does not.
class common_confirm : private common_confirm_fields, public popup_taking<common_confirm_arg, message_panel> {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void set_arg(const common_confirm_arg& in_arg) override;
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
