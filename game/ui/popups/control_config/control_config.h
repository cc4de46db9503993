#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::control_config {

namespace type {
class type_abstract;
}

/// Lets the player choose how much of a battle plays by itself. It stands beside the HUD's button.
class control_config : public panel_popup {
public:
    control_config();
    bool show(popup_arg in_arg = {}) override;

protected:
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/control_config/control_config");
    }
    void init_contents() override;
    bool refresh_pos(double in_offset_x, double in_offset_y) override;
    void onHide() override;
    void on_dispose() override;

private:
    void refresh_entries();

    engine::ref<engine::image> img_title_;
    /// Auto, semi-auto and manual, from the top.
    std::vector<engine::ref<type::type_abstract>> type_vec_;
    int origin_type_ = -1;
};

} // namespace packbound::ui::popups::control_config
