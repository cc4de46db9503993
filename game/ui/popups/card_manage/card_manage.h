#pragma once

#include "game/ui/common/tabbed_popup.h"

namespace packbound::ui::popups::card_manage {

class card_shop;
class card_manage_part_abstract;
namespace inventory {
class inventory;
}

namespace tab {
/// A tab of the card management: its face, its check mark while chosen, and its caption.
class tab_btn : public tab_btn_abstract {
public:
    tab_btn(int in_type, engine::texture* in_texture, engine::texture* in_check, std::string_view in_caption,
            tab_list_abstract* in_owner);
    /// The same as unselecting.
    bool reset() { return unselect(); }

protected:
    /// The mark in the face's top right corner, under the caption.
    void init_img_check(const engine::texture_atlas* in_atlas) override;
    /// The caption across the foot of the face.
    void init_text(std::string_view in_caption) override;

private:
    engine::texture* check_;
};
/// The shop's tab and the inventory's, side by side.
class tab_list : public shop_inventory_tab_list {
public:
    /// Its two tabs on the atlas's "menu_shop" and "menu_inventory", each with the mark "check".
    explicit tab_list(const engine::texture_atlas* in_atlas) : shop_inventory_tab_list(in_atlas) {}
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    void init(const engine::texture_atlas* in_atlas) override;
};
} // namespace tab

/// What the card screen holds besides its atlas and ground, in this order: the title, the close button, the tab bar,
/// the card shop part, the inventory part, and the part shown (none at first).
struct card_manage_fields {
    card_manage_fields();
    ~card_manage_fields();

    engine::ref<engine::image> img_title_;
    engine::ref<engine::button> btn_close_;
    engine::ref<tab_list_abstract> tab_;
    engine::ref<card_shop> card_shop_;
    engine::ref<inventory::inventory> inventory_;
    engine::ref<card_manage_part_abstract> select_part_;
};

/// The card shop and the player's cards, on two tabs.
class card_manage : public tabbed_popup_of<card_manage_fields> {
public:
    card_manage();
    ~card_manage() override;

    bool show(popup_arg in_arg = {}) override;

private:
    /// The loading circle and the atlas; the panel is built once the atlas is in.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/card_manage/card_manage");
    }
    void init_contents() override;
    bool hide(bool in_use_tween = true) override;
    /// The tabs are heard from each show to its hide.
    bool hears_tabs_from_show() const override { return true; }
    /// The bar is heard before outside touches are stopped.
    bool hears_tabs_before_click_off() const override { return true; }
    /// The first press of the close button is the only one that clicks and hides.
    bool claims_close_before_sound() const override { return true; }
    void onHide() override;
    /// The shop's tab shows the card shop, the inventory's the inventory; the part shown is hidden first.
    void choose_part(int in_tab) override;
    /// Quiet first, then the close button, the two parts and the bar.
    void on_dispose() override;
};

} // namespace packbound::ui::popups::card_manage
