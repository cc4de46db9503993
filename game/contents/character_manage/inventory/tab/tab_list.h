#pragma once

#include "game/contents/character_manage/layout.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"

namespace packbound::contents::character_manage {

namespace inventory::tab {

/// A tab of the bag by equipment type: a black caption, in the bar's colour while chosen.
using tab_btn = sub_tab_item;

/// The bag's tabs by equipment type, side by side, the chosen one's caption in the panel's colour.
class tab_list : public sub_tab_list {
public:
    explicit tab_list(theme::color in_selected) : sub_tab_list(duel::TAB_PITCH, in_selected, theme::BLACK) {}
};

} // namespace inventory::tab

} // namespace packbound::contents::character_manage
