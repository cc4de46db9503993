#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 4: the three special armours.
class shop_special : public shop_part_abstract {
public:
    /// Its one sub-tab.
    static constexpr int TAB_TYPE_EQUIPMENT = 0;

    explicit shop_special(engine::texture_atlas* in_atlas) : shop_part_abstract(in_atlas) {}

protected:
    /// The bar of its one sub-tab.
    void init() override;

public:
    /// The list of the armours; false when it exists already.
    bool init_list() override;

protected:
    /// Besides the base's, the bar's choice and the shop manager's call to make the list again.
    bool add_event() override;
    bool remove_event() override;

public:
    /// Selects the sub-tab (-1: its one) on the bar, which makes the list through the bar's choice; one that the bar
    /// lacks selects nothing and leaves the list as it was.
    bool reset(int in_sub_tab) override;
    using shop_part_abstract::show;

protected:
    void on_dispose() override;

private:
    /// Shows the list and makes it for the sub-tab.
    void make_list_for(int in_sub_tab);

    engine::ref<sub_tab_list> tab_;
};

} // namespace packbound::contents::shop
