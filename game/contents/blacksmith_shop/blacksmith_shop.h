#pragma once

#include "game/ui/common/buy_btn/buy_btn_fwd.h"
#include "game/ui/popup/args/blacksmith_shop_arg.h"
#include "game/ui/popup/vexel/popup.h"

#include "game/contents/shop/sub_tab/sub_tab_list.h"
#include "game/ui/common/list_obj.h"

namespace packbound {
class user_pic;
namespace logic::shop::shop_item_data {
struct shop_item_data;
}
} // namespace packbound

namespace packbound::contents::blacksmith_shop {

/// The goods of a tab, sale packs in place of the normal ones once the points have earned them.
std::vector<int> goods_of(int in_tab);

namespace tab {

/// A tab of the shop: its label cyan while chosen, grey otherwise.
class tab_btn : public sub_tab_item_coloured<0x07DEE6, 0x808080> {
public:
    using sub_tab_item_coloured::sub_tab_item_coloured;
};

/// The shop's two tabs, 144 apart, one for each item.
class tab_list : public sub_tab_list_of<tab_btn> {
public:
    static constexpr int TYPE_ITEM_SAFE = 0;
    static constexpr int TYPE_ITEM_ADD = 1;
    static constexpr double OFFSET_X = 144;

    tab_list() : sub_tab_list_of(OFFSET_X) {}
};

} // namespace tab

namespace list {

using goods_row = const logic::shop::shop_item_data::shop_item_data*;

/// One pack: the item, how many, the gift among them and the price.
class item : public list_row<goods_row> {
public:
    static constexpr double WIDTH = 627;
    static constexpr double HEIGHT = 161;

    explicit item(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// The item that a goods id grants, or -1.
    static int get_item_index(int in_goods);
    /// How many items of a pack are a gift, for its label; 0 for none.
    static int get_add_unit(int in_goods);

private:
    void init() override;
    void refresh() override;
    void buy();

    const engine::texture_atlas* atlas_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_value_;
    engine::ref<engine::text_field> txt_bonus_;
    engine::ref<buy_btn> btn_buy_;
};

/// The packs of a tab, in a list that scrolls.
class list : public engine::sprite {
public:
    explicit list(const engine::rect& in_area) : area_(in_area) {}

    /// Lists the tab's packs from the top; false, the list left empty, without an atlas or for another tab.
    bool make(const engine::texture_atlas* in_atlas, int in_tab);

private:
    engine::rect area_;
    engine::ref<list_view<goods_row>> list_obj_;
};

} // namespace list

/// The blacksmith's shop: packs of Safety Charms and Lucky Whetstones, a tab for each.
class blacksmith_shop : public popup_with<blacksmith_shop_arg> {
public:
    bool hide(bool in_use_tween = true) override;
    static blacksmith_shop_arg sample_arg() { return {}; }
    /// The item that a tab sells, or -1.
    static int convert_item_index_from_select_tab(int in_tab);

private:
    void init() override {
        close_clicks_ = false;
        make_atlas("popups/blacksmith_shop/blacksmith_shop");
    }
    void init_contents() override;
    void refresh() override;
    bool refresh_pos(double in_offset_x = 0, double in_offset_y = 0) override;
    void select(int in_tab);
    void refresh_count();
    void on_count(int in_index, int in_count);

    engine::ref<tab::tab_list> tab_list_;
    engine::ref<engine::text_field> txt_count_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<list::list> list_;
    int tab_ = -1;
};

} // namespace packbound::contents::blacksmith_shop
