#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/common/txt_multiline.h"
#include "game/ui/popup/args/pvp_hero_arg.h"

namespace packbound::contents::pvp_hero::ui::pvp_hero_ready {

/// What the entrance holds besides the popup's own, in this order: the close button, the line at the panel's foot, the
/// tab bar, the two panels by tab and the panel shown.
struct pvp_hero_ready_fields {
    engine::ref<engine::button> btn_close_;
    engine::ref<txt_multiline> txt_help_;
    engine::ref<tab_list_abstract> tab_;
    std::vector<engine::ref<packbound::ui::common::part_base>> part_vec_;
    engine::ref<packbound::ui::common::part_base> select_part_;
};

/// The duel's entrance: the ready tab, with the record, the rules, the way to the loadout and the start, and the
/// ranking tab. While it shows the game is in duel mode, so that the hub and the editor count the duel's stats; every
/// way out of it leaves that mode again.
class pvp_hero_ready : public popup_with<pvp_hero_ready_arg, tabbed_popup_of<pvp_hero_ready_fields>> {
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
    /// Its bar is heard until the fade-out ends.
    bool hears_tabs_while_hiding() const override { return true; }
    void onHide() override;
    void on_dispose() override;

private:
    void onEnterCheck();

    bool is_duel_mode_ = false;
    bool is_listening_ = false;
};

} // namespace packbound::contents::pvp_hero::ui::pvp_hero_ready
