#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/screen.h"

namespace packbound {
class user_pic;
}

namespace packbound::ui::popups {

/// Asks a fallen team whether to use a revival stone. It always answers: with a revival, or with the mode's fail
/// screen.
class revival_stone_use_confirm : public panel_popup {
public:
    bool hide(bool in_use_tween = true) override;

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void onClose() override { choose(false); }

private:
    void choose(bool in_use_stone);

    user_pic* pic_ = nullptr;
};

} // namespace packbound::ui::popups
