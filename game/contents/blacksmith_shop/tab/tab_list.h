#pragma once

#include "game/contents/shop/sub_tab/sub_tab_list.h"

namespace packbound::contents::blacksmith_shop {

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
} // namespace packbound::contents::blacksmith_shop
