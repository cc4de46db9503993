#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/infinite_bridge_common_popup_arg.h"
#include "game/ui/screen.h"

namespace packbound {
class text_button;
} // namespace packbound

namespace packbound::ui::popups {

/// The bridge's own question box, on the reward detail panel: a message, one button that runs the caller's action and
/// a close button that runs nothing.
class infinite_bridge_common_popup : public popup_with<infinite_bridge_common_popup_arg, panel_popup> {
public:
    /// Closing from outside, as the back key does, ends the question as the close button does, minus the click.
    bool hide(bool in_use_tween = true) override;
    bool show(popup_arg in_arg = {}) override;

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;
    bool claims_close_before_sound() const override { return true; }

private:
    void on_action();

    engine::ref<engine::text_field> txt_desc_;
    engine::ref<text_button> btn_action_;
};

} // namespace packbound::ui::popups
