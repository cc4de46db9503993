#pragma once

#include <vector>

#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/widgets.h"

namespace packbound::contents::character_manage {

namespace inventory::tab {

/// A tab of the bag by equipment type: a black caption, in the bar's colour while chosen.
class tab_btn : public type_tab {
public:
    /// Labelled with the name of its equipment type.
    tab_btn(int in_type, engine::texture* in_face, tab_list_abstract* in_owner, theme::color in_selected);
};

/// The bag's tabs by equipment type, side by side, the chosen one's caption in the panel's colour.
class tab_list : public type_tab_list {
public:
    /// Weapon, shield and ring, and for the hero armour too, on the atlas's "tab" picture; no tab without it.
    tab_list(const engine::texture_atlas* in_atlas, int in_unit_type, theme::color in_selected);
};

} // namespace inventory::tab

} // namespace packbound::contents::character_manage
