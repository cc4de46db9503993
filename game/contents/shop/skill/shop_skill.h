#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 1: the skills not yet owned, attack and support.
class shop_skill : public shop_spec_part {
public:
    explicit shop_skill(engine::texture_atlas* in_atlas);

protected:
    /// Besides the base's, a skill taken while the tab is shown.
    bool add_event() override;
    bool remove_event() override;
};

} // namespace packbound::contents::shop
