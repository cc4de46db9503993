#pragma once

#include "game/ui/common/tabbed_popup.h"

namespace packbound::ui::popups::card_manage {

class card_shop;

namespace tab {
/// A tab of the card management: its face, its check mark while chosen, and its caption.
using tab_btn = icon_tab;
/// The shop's tab and the inventory's, side by side.
using tab_list = shop_inventory_tab_list;
} // namespace tab

/// The card shop and the player's cards, on two tabs.
class card_manage : public tabbed_popup {
public:
    card_manage();
    ~card_manage() override;

private:
    void init() override {
        show_loading_circle();
        ui_util::set_origin_scale3(this);
        make_atlas("popups/card_manage/card_manage");
    }
    void init_contents() override;
    void refresh() override;
    bool hide(bool in_use_tween = true) override;
    bool shows_stat() const override { return false; }
    void onHide() override;
    engine::ref<tab_list_abstract> make_face_tab_list(std::vector<face_tab_place> in_places,
                                                      face_tab_maker in_make) const override {
        return engine::make<face_tab_list<tab::tab_list>>(atlas_.get(), std::move(in_places), std::move(in_make));
    }

    engine::ref<engine::image> img_title_;
    engine::ref<card_shop> card_shop_;
};

} // namespace packbound::ui::popups::card_manage
