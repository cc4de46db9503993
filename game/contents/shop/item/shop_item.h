#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 2: battle items, and the buff dolls with their adverts.
class shop_item : public shop_part_abstract {
public:
    explicit shop_item(engine::texture_atlas* in_atlas) : shop_part_abstract(in_atlas) {}

protected:
    /// The bar of the normal and the special items.
    void init() override;

public:
    /// The list of the items; false when it exists already.
    bool init_list() override;

protected:
    /// Besides the base's, the bar's choice.
    bool add_event() override;
    bool remove_event() override;

public:
    /// Selects the item type (-1: the normal items) on the bar, whose choice makes its list; a type that the bar
    /// lacks is listed under the bar's earlier mark.
    bool reset(int in_sub_tab) override;
    using shop_part_abstract::show;

protected:
    void on_dispose() override;

private:
    void make_list_for(int in_sub_tab);

    engine::ref<sub_tab_list> tab_;
};

} // namespace packbound::contents::shop
