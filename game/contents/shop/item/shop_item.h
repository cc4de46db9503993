#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 2: battle items, and the buff dolls with their adverts.
class shop_item : public shop_spec_part {
public:
    explicit shop_item(engine::texture_atlas* in_atlas);
};

} // namespace packbound::contents::shop
