#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/shop_arg.h"

namespace packbound::contents::shop {

/// The shop: five tabs of offers for gold, ruby and pick cards. It opens on the tab and sub-tab that it is asked for,
/// and when it is open already it switches to them in place.
class shop : public popup_with<shop_arg, tabbed_popup> {
public:
    shop();

    /// Keeps the asked tab and sub-tab until the screen is built and shown.
    void set_arg(const shop_arg& in_arg) override;

private:
    void init() override { make_atlas("contents/shop/shop"); }
    void init_contents() override;
    void refresh() override;
    void onHide() override;
    bool shows_stat() const override { return false; }
    /// Its bar is heard until the fade-out ends.
    bool hears_tabs_while_hiding() const override { return true; }
    void on_dispose() override;

    /// The tab and sub-tab last asked for; -1 when none was.
    int show_info_tab_ = -1;
    int show_info_sub_tab_ = -1;
};

} // namespace packbound::contents::shop
