#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/level_up_arg.h"
#include "game/ui/popups/level_up/tab/tab_list.h"

namespace packbound::ui::popups::level_up {

/// Strengthening the hero and the pets outside battle: experience for gold, the owned rebirth pieces, and the reset of
/// the pieces used on a unit. Its button leads to the merging of pieces.
class level_up : public popup_with<level_up_arg, tabbed_popup> {
public:
    static level_up_arg sample_arg() { return {}; }

private:
    void init() override { make_atlas("popups/level_up/level_up"); }
    void init_contents() override;
    int first_tab() const override { return arg_.tab; }
    /// The opener's tab is marked without the bar's event, and its part shown.
    bool opens_silently() const override { return true; }
    /// It stands over the hub's own currency bar and brings none.
    bool shows_stat() const override { return false; }
    /// Its bar is heard until the fade-out ends.
    bool hears_tabs_while_hiding() const override { return true; }
    void on_compose();
};

} // namespace packbound::ui::popups::level_up
