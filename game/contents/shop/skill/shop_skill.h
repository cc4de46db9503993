#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 1: the skills not yet owned, attack and support.
class shop_skill : public shop_part_abstract {
public:
    shop_skill(engine::texture_atlas* in_atlas, const engine::rect& in_list_box);
};

} // namespace packbound::contents::shop
