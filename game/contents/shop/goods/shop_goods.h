#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 3: gold for ruby.
class shop_goods : public shop_part_abstract {
public:
    shop_goods(engine::texture_atlas* in_atlas, const engine::rect& in_list_box);

protected:
    /// Besides the base's, the shop manager's call to make the list again.
    bool add_event() override;
    bool remove_event() override;
};

} // namespace packbound::contents::shop
