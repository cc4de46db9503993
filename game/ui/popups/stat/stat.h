#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popups::stat {

/// What one half of the currency bar counts, where its parts stand and where it leads.
struct gold_half;
struct ruby_half;

/// One half of the currency bar: an icon, the amount held, and a button to the shop. A touch that ends on the half
/// (the gold) or on its icon or amount (the ruby) leads to the shop as the button does.
template <class Half> class stat_counter : public engine::sprite {
public:
    /// Writes the amount held in plain digits; false once the text is gone.
    bool refresh();

protected:
    stat_counter();

    void on_dispose() override;

private:
    engine::ref<engine::image> img_;
    engine::ref<engine::text_field> txt_;
    engine::ref<engine::button> btn_;
};

/// The gold half; it leads to the shop's gold packs.
class stat_gold : public stat_counter<gold_half> {};

/// The ruby half; it leads to the shop's goods.
class stat_ruby : public stat_counter<ruby_half> {};

/// The bar along the top of the out-game screens that shows the player's starstones and gold. It is made once and kept.
class stat : public popup_base {
public:
    stat() : popup_base(false, false) {}

    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    void init() override { build_from_shared_atlases(*this); }
    void init_contents() override;
    /// The bar stands at the screen's top-left corner rather than centred.
    bool refresh_pos(double, double) override;
    /// Both counts afresh, while the bar is shown.
    void refresh();
    void on_dispose() override;

    engine::ref<stat_gold> stat_gold_;
    engine::ref<stat_ruby> stat_ruby_;
    /// Set by a show that went through, cleared by a hide that did.
    bool is_show_ = false;
};

/// The bar comes back when a screen over the hub closes; on other stages it stays hidden.
void show_on_hub();

} // namespace packbound::ui::popups::stat
