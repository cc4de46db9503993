#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popups {

/// A picture that announces an update.
class update_notice : public popup_base {
private:
    void init() override;
    void init_contents() override;
    void refresh() override;
    void onClose() override;
};

} // namespace packbound::ui::popups
