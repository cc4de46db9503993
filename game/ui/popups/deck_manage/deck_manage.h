#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/deck_manage_arg.h"

namespace packbound::ui::popups::deck_manage {

namespace tab {
/// A tab of the deck management: its face, its check mark while chosen, and its caption.
using tab_item = icon_tab;
/// The deck shop's tab and the owned decks', side by side.
using tab_list = shop_inventory_tab_list;
} // namespace tab

/// The deck shop and the owned decks, on two tabs.
class deck_manage : public popup_with<deck_manage_arg, tabbed_popup> {
public:
    deck_manage();

    /// Also stops hearing the deck manager.
    bool hide(bool in_use_tween = true) override;

private:
    void init() override { make_atlas("popups/deck_manage/deck_manage"); }
    void init_contents() override;
    bool refresh_pos(double in_offset_x, double in_offset_y) override;
    /// A caller without a wish passes -1.
    int first_tab() const override { return arg_.tab == -1 ? tab::tab_list::TYPE_SHOP : arg_.tab; }
    bool opens_silently() const override { return true; }
    engine::ref<tab_list_abstract> make_face_tab_list() const override { return engine::make<tab::tab_list>(); }
    void refresh() override;
    /// A deck became owned: the part on show lists its decks again.
    void on_take();
    /// Hands the two new flags to their tabs; no badge shows them, and the flag of the tab on show is cleared.
    void refresh_new();
};

} // namespace packbound::ui::popups::deck_manage
