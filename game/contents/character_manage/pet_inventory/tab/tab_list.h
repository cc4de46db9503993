#pragma once

#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/widgets.h"

namespace packbound::contents::character_manage::pet_inventory::tab {

/// A tab of a pet's bag: a black caption, in the bar's colour while chosen.
class tab_btn : public type_tab {
public:
    tab_btn(int in_type, engine::texture* in_face, std::string_view in_label, tab_list_abstract* in_owner,
            theme::color in_selected)
        : type_tab(in_type, in_owner, in_face, in_label, in_selected) {}
};

/// A pet's bag tabs, side by side: rings first, then cubes.
class tab_list : public type_tab_list {
public:
    static constexpr int TAB_CUBE = 0;
    static constexpr int TAB_ACC = 1;

    tab_list(const engine::texture_atlas* in_atlas, theme::color in_selected);
};

} // namespace packbound::contents::character_manage::pet_inventory::tab
