#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/pvp_hero_arg.h"

namespace packbound {
class txt_multiline;
}

namespace packbound::contents::pvp_hero::ui::pvp_hero_ready {

/// The duel's entrance: the ready tab, with the record, the rules, the way to the loadout and the start, and the
/// ranking tab. While it shows the game is in duel mode, so that the hub and the editor count the duel's stats; every
/// way out of it leaves that mode again.
class pvp_hero_ready : public popup_with<pvp_hero_ready_arg, tabbed_popup> {
public:
    static constexpr const char* PATH = "contents/pvp_hero/pvp_hero_ready/";

    pvp_hero_ready();

    bool hide(bool in_use_tween = true) override;

protected:
    void init() override;
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    bool shows_stat() const override { return false; }
    /// Its bar is heard until the fade-out ends.
    bool hears_tabs_while_hiding() const override { return true; }
    void onHide() override;
    void on_dispose() override;

private:
    void onEnterCheck();
    void leave_duel_mode();

    /// The line at the panel's foot.
    engine::ref<txt_multiline> txt_help_;
    bool is_duel_mode_ = false;
    bool is_listening_ = false;
};

} // namespace packbound::contents::pvp_hero::ui::pvp_hero_ready
