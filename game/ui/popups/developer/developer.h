#pragma once

#include "game/ui/popup/vexel/popup.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::ui::popups {

/// The credits: one picture with the makers waving from it. Any touch closes it.
class developer : public popup_base {
public:
    developer() : popup_base(true, true, 1) {}

    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    void init() override;
    void onHide() override;
    void on_picture(const std::string& in_url, engine::texture* in_picture);
    void on_dispose() override;

    engine::ref<decoration> deco_left_;
    engine::ref<decoration> deco_right_;
};

} // namespace packbound::ui::popups
