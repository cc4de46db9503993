#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 4: the three special armours.
class shop_special : public shop_part_abstract {
public:
    /// Its one sub-tab.
    static constexpr int TAB_TYPE_EQUIPMENT = 0;

    shop_special(engine::texture_atlas* in_atlas, const engine::rect& in_list_box);

protected:
    /// Besides the base's, the shop manager's call to make the list again.
    bool add_event() override;
    bool remove_event() override;
};

} // namespace packbound::contents::shop
