#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/ui/common/buy_btn/buy_btn_fwd.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/card_pick_arg.h"

namespace packbound {
class card_frame_back;
class card_frame_front;
} // namespace packbound

namespace packbound::ui::popups {

class turning_card;

/// One card at full size: one that the player has won, picked or asked about.
class card_pick : public popup_with<card_pick_arg, panel_popup> {
public:
    card_pick();
    ~card_pick() override;

    bool hide(bool in_use_tween = true) override;
    bool show(popup_arg in_arg = {}) override;

private:
    void init() override {
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/card_pick/card_pick");
    }
    void init_contents() override;
    void onHide() override;
    void pick_again();
    void on_dispose() override;
    /// The back's pending load is dropped before the card goes.
    void drop_card();

    engine::ref<turning_card> card_;
    engine::ref<card_frame_back> back_;
    engine::ref<card_frame_front> front_;
    engine::ref<btn_pick> btn_pick_;
    timeout_obj turn_later_;
};

} // namespace packbound::ui::popups
