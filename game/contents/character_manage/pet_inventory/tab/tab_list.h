#pragma once

#include "game/contents/character_manage/inventory/tab/tab_list.h"

namespace packbound::contents::character_manage::pet_inventory::tab {

/// A tab of a pet's bag, drawn as the bag's own.
using tab_btn = inventory::tab::tab_btn;

/// A pet's bag tabs, side by side: rings first, then cubes.
class tab_list : public inventory::tab::tab_list {
public:
    static constexpr int TAB_CUBE = 0;
    static constexpr int TAB_ACC = 1;

    tab_list(const engine::texture_atlas* in_atlas, theme::color in_selected);
};

} // namespace packbound::contents::character_manage::pet_inventory::tab
