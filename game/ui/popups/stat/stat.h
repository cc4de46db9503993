#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popups {

/// The bar along the top of the out-game screens that shows the player's starstones and gold. It is made once and kept.
class stat : public popup_base {
public:
    stat() : popup_base(false, false) { is_kept_ = true; }

    bool show() override;

    /// Where one half's parts stand, from the half's own corner.
    struct counter_layout {
        engine::point place;
        const char* icon;
        engine::point icon_place;
        engine::rect count_box;
        engine::point more_place;
    };

private:
    void init_contents() override;
    /// Answers the text of the amount.
    engine::text_field* add_counter(const counter_layout& in_layout, int in_shop_sub_tab);
    void refresh_pos(double, double) override {}
    void refresh() override;
    void onHide() override;

    engine::ref<engine::text_field> txt_ruby_;
    engine::ref<engine::text_field> txt_gold_;
};

} // namespace packbound::ui::popups
