#pragma once

#include "game/ui/popups/common/stop_popup.h"

namespace packbound::ui::popups {

/// Another device has saved since this one logged in: the player logs in again, which loads that copy, or quits.
class duplicate : public stop_popup {
public:
    duplicate();

private:
    void add_buttons() override;
    void on_login();
    void on_exit();

protected:
    void onHide() override;
};

} // namespace packbound::ui::popups
