#pragma once

#include "game/ui/common/panel_popup.h"

namespace packbound::ui::popups {

/// A picture that announces an update.
class update_notice : public panel_popup {
private:
    void init() override;
    void init_contents() override;
    void onHide() override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    void onClose() override;
};

} // namespace packbound::ui::popups
