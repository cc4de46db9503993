#pragma once

#include "game/ui/popup/args/blacksmith_shop_arg.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound {
class tab_list_abstract;
template <class Record> class list_view;
namespace logic::shop::shop_item_data {
struct shop_item_data;
}
} // namespace packbound

namespace packbound::contents::blacksmith_shop {

/// The goods of a tab, sale packs in place of the normal ones once the points have earned them.
std::vector<int> goods_of(int in_tab);
/// The item that a goods id grants, or -1.
int get_item_index(int in_goods);
/// How many items of a pack are a gift, for its label; 0 for none.
int get_add_unit(int in_goods);

/// The blacksmith's shop: packs of Safety Charms and Lucky Whetstones, a tab for each.
class blacksmith_shop : public popup_with<blacksmith_shop_arg> {
public:
    bool hide(bool in_use_tween = true) override;
    static blacksmith_shop_arg sample_arg() { return {}; }

private:
    void setup() override {
        close_clicks_ = false;
        make_atlas("popups/blacksmith_shop/blacksmith_shop");
    }
    void init_contents() override;
    void refresh() override;
    bool refresh_pos(double in_offset_x = 0, double in_offset_y = 0) override;
    void select(int in_tab);
    void refresh_count();
    void on_count(int in_index, int in_count);

    engine::ref<tab_list_abstract> tab_list_;
    engine::ref<engine::text_field> txt_count_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<list_view<const logic::shop::shop_item_data::shop_item_data*>> list_;
    int tab_ = -1;
};

} // namespace packbound::contents::blacksmith_shop
