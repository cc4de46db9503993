#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 3: gold for ruby.
class shop_goods : public shop_part_abstract {
public:
    explicit shop_goods(engine::texture_atlas* in_atlas) : shop_part_abstract(in_atlas) {}

protected:
    /// The bar of the gold sub-tab.
    void init() override;

public:
    /// The list of the gold packs; false when it exists already.
    bool init_list() override;

protected:
    /// Besides the base's, the bar's choice and the shop manager's call to make the list again.
    bool add_event() override;
    bool remove_event() override;

public:
    /// Selects the sub-tab (-1: the gold one) on the bar, which makes the list through the bar's choice; one that the
    /// bar lacks selects nothing and leaves the list as it was.
    bool reset(int in_sub_tab) override;
    using shop_part_abstract::show;

protected:
    void on_dispose() override;

private:
    engine::ref<sub_tab_list> tab_;
};

} // namespace packbound::contents::shop
