#pragma once

#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/widgets.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"

namespace packbound::contents::character_manage::pet_inventory::tab {

/// A tab of a pet's bag: a black caption, in the bar's colour while chosen.
using tab_btn = sub_tab_item;

/// A pet's bag tabs, side by side: rings first, then cubes.
class tab_list : public sub_tab_list {
public:
    static constexpr int TAB_CUBE = 0;
    static constexpr int TAB_ACC = 1;

    tab_list(const engine::texture_atlas* in_atlas, theme::color in_selected);
};

} // namespace packbound::contents::character_manage::pet_inventory::tab
