#pragma once

#include <vector>

#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/widgets.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"

namespace packbound::contents::character_manage {

namespace inventory::tab {

/// A tab of the bag by equipment type: a black caption, in the bar's colour while chosen.
using tab_btn = sub_tab_item;

/// The bag's tabs by equipment type, side by side, the chosen one's caption in the panel's colour.
class tab_list : public sub_tab_list {
public:
    /// Weapon, shield and ring, and for the hero armour too, on the atlas's "tab" picture; no tab without it.
    tab_list(const engine::texture_atlas* in_atlas, int in_unit_type, theme::color in_selected);
};

} // namespace inventory::tab

} // namespace packbound::contents::character_manage
