#pragma once

#include "game/contents/shop/shop_row.h"

namespace packbound::contents::shop {

namespace skill::list {
/// A row of the skills.
class item : public shop_row_of<offer> {
public:
    using shop_row_of::shop_row_of;
};
/// The skills of one type that are sold and not yet owned, lowest level first; -1 asks for every type.
class list : public sub_tab_made_list<list, offer> {
public:
    /// Given its parent, it joins it before its scrolling is made.
    list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
         engine::container* in_parent = nullptr);
    /// False when no skill of the type is sold, the list then empty.
    bool make(const engine::texture_atlas* in_atlas, int in_type);
};

/// Makes the contents of the tab's own kinds of offer; null for any other kind.
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer);
} // namespace skill::list

} // namespace packbound::contents::shop
