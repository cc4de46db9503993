#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/shop_arg.h"

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// The shop: five tabs of offers for gold, ruby and pick cards. It opens on the tab and sub-tab that it is asked for,
/// and when it is open already it switches to them in place.
class shop : public popup_with<shop_arg, tabbed_popup> {
public:
    shop();

protected:
    /// Keeps the asked tab and sub-tab until the screen is built and shown.
    void set_arg(const shop_arg& in_arg) override;

private:
    /// The loading circle and the atlas alone: the shop keeps the scale it was made with.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "contents/shop/shop");
    }
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    void onHide() override;
    bool shows_stat() const override { return false; }
    /// Its bar is heard until the fade-out ends.
    bool hears_tabs_while_hiding() const override { return true; }
    void on_dispose() override;
    /// A touched tab brings its part back as it was left.
    void choose_part(int in_tab) override { select(in_tab, -1); }
    /// Shows the part of that tab at that sub-tab (-1: as it was left); false for a tab without a part.
    bool select(int in_tab, int in_sub_tab);
    /// At the board's origin, into the screen with its list, hidden, and kept under its tab.
    void keep_part(shop_part_abstract* in_part);

    /// The tab and sub-tab last asked for; -1 when none was.
    int show_info_tab_ = -1;
    int show_info_sub_tab_ = -1;
    /// The five parts, by tab.
    std::vector<engine::ref<shop_part_abstract>> shop_part_vec_;
    engine::ref<shop_part_abstract> select_tab_;
};

} // namespace packbound::contents::shop
