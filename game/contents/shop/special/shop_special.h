#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 4: the three special armours.
class shop_special : public remade_shop_part {
public:
    /// Its one sub-tab.
    static constexpr int TAB_TYPE_EQUIPMENT = 0;

    explicit shop_special(engine::texture_atlas* in_atlas);

private:
    /// The list stands shown whenever it is made.
    void fill(int in_sub_tab, bool in_keep_offset) override;
};

} // namespace packbound::contents::shop
