#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/shop_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// What the shop holds, in this order: the tab and sub-tab last asked for (-1 when none was), the five parts by tab,
/// the part shown, the bar, and the close button.
struct shop_fields {
    int show_info_tab_ = -1;
    int show_info_sub_tab_ = -1;
    std::vector<engine::ref<shop_part_abstract>> shop_part_vec_;
    engine::ref<shop_part_abstract> select_tab_;
    engine::ref<tab_list_abstract> tab_;
    engine::ref<engine::button> btn_close_;
};

/// The shop: five tabs of offers for gold, ruby and pick cards. It opens on the tab and sub-tab that it is asked for,
/// and when it is open already it switches to them in place.
class shop : public popup_taking<shop_arg, tabbed_popup_of<shop_fields>> {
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
    /// Its bar is heard until the fade-out ends.
    bool hears_tabs_while_hiding() const override { return true; }
    void on_dispose() override;
    /// A touched tab brings its part back as it was left.
    void choose_part(int in_tab) override { select(in_tab, -1); }
    /// Shows the part of that tab at that sub-tab (-1: as it was left); false for a tab without a part.
    bool select(int in_tab, int in_sub_tab);
};

} // namespace packbound::contents::shop
