#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 3: gold for ruby.
class shop_goods : public remade_shop_part {
public:
    explicit shop_goods(engine::texture_atlas* in_atlas);
};

} // namespace packbound::contents::shop
