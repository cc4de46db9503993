#pragma once

#include "game/ui/common/tabbed_popup.h"

namespace packbound::ui::popups::card_manage {

class card_shop;

namespace tab {
/// A tab of the card management: its face, its check mark while chosen, and its caption.
class tab_btn : public icon_tab {
public:
    using icon_tab::icon_tab;
    /// The same as unselecting.
    bool reset() { return unselect(); }
};
/// The shop's tab and the inventory's, side by side.
class tab_list : public shop_inventory_tab_list {
public:
    using shop_inventory_tab_list::shop_inventory_tab_list;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
};
} // namespace tab

/// The card shop and the player's cards, on two tabs.
class card_manage : public tabbed_popup {
public:
    card_manage();
    ~card_manage() override;

    bool show(popup_arg in_arg = {}) override;

private:
    void init() override {
        show_loading_circle();
        ui_util::set_origin_scale3(this);
        make_atlas("popups/card_manage/card_manage");
    }
    void init_contents() override;
    bool hide(bool in_use_tween = true) override;
    bool shows_stat() const override { return false; }
    /// The tabs are heard from each show to its hide.
    bool hears_tabs_from_show() const override { return true; }
    /// The bar is heard before outside touches are stopped.
    bool hears_tabs_before_click_off() const override { return true; }
    /// The first press of the close button is the only one that clicks and hides.
    bool claims_close_before_sound() const override { return true; }
    void onHide() override;
    engine::ref<tab_list_abstract> make_face_tab_list(std::vector<face_tab_place> in_places,
                                                      face_tab_maker in_make) const override {
        return engine::make<face_tab_list<tab::tab_list>>(atlas_.get(), std::move(in_places), std::move(in_make));
    }
    engine::ref<tab_btn_abstract> make_face_tab(int in_type, const engine::rect& in_box, std::string_view in_caption,
                                                const icon_tab::look& in_look) const override {
        return engine::make<tab::tab_btn>(in_type, atlas_.get(), in_box, "", in_caption, in_look);
    }

    engine::ref<engine::image> img_title_;
    engine::ref<card_shop> card_shop_;
};

} // namespace packbound::ui::popups::card_manage
