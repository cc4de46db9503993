#pragma once

#include "game/ui/common/tab/icon_tab.h"

namespace packbound::contents::shop::tab {

/// One tab of the shop's bar: its stone, its picture over the stone and under its caption, and the mark while chosen.
class tab_item : public icon_tab {
public:
    /// The icon's top left corner at (`in_icon_x`, `in_icon_y`) on the stone; a touch asks `in_owner` to select it.
    tab_item(int in_type, const engine::texture_atlas* in_atlas, double in_icon_x, double in_icon_y,
             std::string_view in_caption, engine::texture* in_icon, tab_list_abstract* in_owner);
};

/// The bar of the shop's five tabs, left to right.
class tab_list : public atlas_tab_list {
public:
    static constexpr int TAB_EQUIPMENT = 0;
    static constexpr int TAB_SKILL = 1;
    static constexpr int TAB_ITEM = 2;
    static constexpr int TAB_GOODS = 3;
    static constexpr int TAB_SPECIAL = 4;

    explicit tab_list(const engine::texture_atlas* in_atlas);

protected:
    /// Makes its tabs from the atlas.
    void init(const engine::texture_atlas* in_atlas) override;
};

} // namespace packbound::contents::shop::tab
