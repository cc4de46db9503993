#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/event_arg.h"

namespace packbound::ui::popups {

/// The event screen: adverts for ruby and gold, the roulette's free spins, adverts for buff dolls, and the events.
class event : public popup_with<event_arg, tabbed_popup> {
private:
    void init() override {
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "contents/shop/shop");
    }
    void init_contents() override;
    void onHide() override;
    int first_tab() const override { return arg_.tab < 0 || arg_.tab > event_arg::TAB_EVENT_LIST ? 0 : arg_.tab; }
};

/// The gift for visiting the community page: it opens the page, and the gift comes when the player is back.
class event_like : public panel_popup {
public:
    bool show(popup_arg in_arg = {}) override;

private:
    void init() override {
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "contents/shop/shop");
    }
    void init_contents() override;
    void onHide() override;
    void go();
};

/// An event of daily gifts for logging in, which no event of this edition offers: it shows its title and closes.
class event_login_reward : public panel_popup {
    void init() override { build_from_shared_atlases(*this); }
    void init_contents() override;
    void onHide() override;
};

} // namespace packbound::ui::popups
