#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 1: the skills not yet owned, attack and support.
class shop_skill : public shop_part_abstract {
public:
    explicit shop_skill(engine::texture_atlas* in_atlas) : shop_part_abstract(in_atlas) {}

protected:
    /// The bar of the attack and the support skills.
    void init() override;

public:
    /// The list of the skills; false when it exists already.
    bool init_list() override;

protected:
    /// Besides the base's, the bar's choice and a skill taken while the tab is shown.
    bool add_event() override;
    bool remove_event() override;

public:
    /// Selects the skill type (-1: the attack skills) on the bar, whose choice makes its list; one that the bar lacks
    /// changes nothing.
    bool reset(int in_sub_tab) override;
    using shop_part_abstract::show;

protected:
    void on_dispose() override;

private:
    void make_list_for(int in_sub_tab);

    engine::ref<sub_tab_list> tab_;
};

} // namespace packbound::contents::shop
