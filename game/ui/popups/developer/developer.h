#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::ui::popups {

/// The credits: one picture with the makers waving from it. Any touch closes it.
class developer : public panel_popup {
public:
    developer() : panel_popup(true, true, 1) {}

    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    void init() override;
    void init_contents() override;
    void onHide() override;
    void give_up();
    void on_picture(const std::string& in_url, engine::texture* in_picture);
    void on_dispose() override;

    engine::ref<engine::texture> picture_;
    engine::ref<decoration> deco_left_;
    engine::ref<decoration> deco_right_;
};

} // namespace packbound::ui::popups
