#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/deck_manage_arg.h"

namespace packbound::ui::popups {

/// The deck shop and the owned decks, on two tabs.
class deck_manage : public popup_with<deck_manage_arg, tabbed_popup> {
public:
    enum tab { TYPE_SHOP, TYPE_INVENTORY };

    deck_manage();

    /// Also stops hearing the deck manager.
    bool hide(bool in_use_tween = true) override;

private:
    void init() override { make_atlas("popups/deck_manage/deck_manage"); }
    void init_contents() override;
    bool refresh_pos(double in_offset_x, double in_offset_y) override;
    /// A caller without a wish passes -1.
    int first_tab() const override { return arg_.tab == -1 ? TYPE_SHOP : arg_.tab; }
    bool opens_silently() const override { return true; }
    void refresh() override;
    /// A deck became owned: the part on show lists its decks again.
    void on_take();
    /// Hands the two new flags to their tabs; no badge shows them, and the flag of the tab on show is cleared.
    void refresh_new();
};

} // namespace packbound::ui::popups
