#pragma once

#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/args/level_up_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/popups/level_up/tab/tab_list.h"

namespace packbound::ui::popups::level_up {

/// What the level-up popup holds, in this order: its close button, its compose button, the tab bar, the three parts by
/// tab, the part shown, and the tab the opener asked for (-1 for none).
struct level_up_fields {
    engine::ref<engine::button> btn_close_;
    engine::ref<text_button> btn_rebirth_piece_compose_;
    engine::ref<tab_list_abstract> tab_;
    std::vector<engine::ref<ui::common::part_base>> part_vec_;
    engine::ref<ui::common::part_base> select_part_;
    int temp_tab_index_ = -1;
};

/// Strengthening the hero and the pets outside battle: experience for gold, the owned rebirth pieces, and the reset of
/// the pieces used on a unit. Its button leads to the merging of pieces.
class level_up : public popup_taking<level_up_arg, tabbed_popup_of<level_up_fields>> {
protected:
    /// The opener's tab is kept as `temp_tab_index_`, and nothing else of the argument; a show without an argument
    /// keeps it.
    void set_arg(const level_up_arg& in_arg) override;

private:
    void init() override {
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/level_up/level_up");
    }
    void init_contents() override;
    void onHide() override;
    void on_dispose() override;
    /// None requested opens on the first tab.
    int first_tab() const override { return temp_tab_index_ < 0 ? tab::tab_list::TAB_LEVEL_UP : temp_tab_index_; }
    /// The opener's tab is marked without the bar's event, and its part shown.
    bool opens_silently() const override { return true; }
    /// Its bar is heard until the fade-out ends.
    bool hears_tabs_while_hiding() const override { return true; }
    /// Outside touches stop closing it, then its tabs are heard from each show.
    bool hears_tabs_from_show() const override { return true; }
    /// The close button takes its guard, then clicks and hides.
    bool claims_close_before_sound() const override { return true; }
};

} // namespace packbound::ui::popups::level_up
