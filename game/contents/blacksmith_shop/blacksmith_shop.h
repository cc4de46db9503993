#pragma once

#include "game/contents/blacksmith_shop/list/list.h"
#include "game/contents/blacksmith_shop/tab/tab_list.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/blacksmith_shop_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"

namespace packbound::contents::blacksmith_shop {

/// The blacksmith's shop: packs of Safety Charms and Lucky Whetstones, a tab for each.
class blacksmith_shop : public popup_taking<blacksmith_shop_arg, panel_popup> {
public:
    /// The item that a tab sells, or -1.
    static int convert_item_index_from_select_tab(int in_tab);

private:
    /// Its loading is the circle and the atlas alone.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/blacksmith_shop/blacksmith_shop");
    }
    void init_contents() override;
    /// Centred again a little below the middle, then the empty goods list on the panel as it stands.
    void complete_init() override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    /// The currency bar goes with it, unless the reinforcement screen under it shows the bar.
    bool hide(bool in_use_tween = true) override;
    void onHide() override;
    void on_dispose() override;
    /// A showing that names no tab keeps the one asked for before.
    void set_arg(const blacksmith_shop_arg& in_arg) override { start_tab_ = in_arg.tab; }
    void select(int in_tab);
    void refresh_count();
    void on_count(int in_index, int in_count);

    /// The start tab asked for by the last opening, and the tab shown; -1 for none.
    int start_tab_ = -1;
    int tab_ = -1;
    engine::ref<engine::image> img_icon_;
    engine::ref<engine::text_field> txt_help_;
    engine::ref<engine::text_field> txt_count_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::button> btn_close_;
    engine::ref<tab::tab_list> tab_list_;
};

} // namespace packbound::contents::blacksmith_shop
