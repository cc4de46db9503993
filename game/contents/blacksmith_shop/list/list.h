#pragma once

#include <vector>

#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"
#include "game/ui/common/buy_btn/buy_btn_fwd.h"
#include "game/ui/common/list_obj.h"

namespace packbound {
class user_pic;
namespace logic::shop::shop_item_data {
struct shop_item_data;
}
} // namespace packbound

namespace packbound::contents::blacksmith_shop {

namespace list {

using goods_row = const logic::shop::shop_item_data::shop_item_data*;

/// One pack: the item, how many, the gift among them and the price.
class item : public list_row<goods_row>, public keeps_record<goods_row> {
public:
    /// Keeps the pack's record; false for none.
    bool set_info(const goods_row& in_goods) override;

    /// The item that a goods id grants, or -1.
    static int get_item_index(int in_goods);
    /// How many items of a pack are a gift, for its label; 0 for none.
    static int get_add_unit(int in_goods);

private:
    void init() override;
    void refresh() override;

    engine::ref<engine::image> img_bg_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_value_;
    engine::ref<engine::text_field> txt_bonus_;
    engine::ref<buy_btn> btn_buy_;
};

/// The packs of a tab, in a list that scrolls; its rows draw from the atlas `make` is given.
class list : public list_view<goods_row> {
public:
    /// Joins its panel before its rows and its scrolling are made, so that the scrolling measures it in place.
    list(const engine::rect& in_area, engine::container* in_panel);

    /// Lists the tab's packs from the top; false, the list left empty, without an atlas or for another tab.
    bool make(const engine::texture_atlas* in_atlas, int in_tab);
};

} // namespace list
} // namespace packbound::contents::blacksmith_shop
