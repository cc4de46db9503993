#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Tab 0: the equipment picks of each equipment type, and the cube picks. Its rows' item types are these.
class shop_equipment : public shop_part_abstract {
public:
    static constexpr int TYPE_PICK_PREMIUM = offer_kind::PICK_PREMIUM;
    static constexpr int TYPE_PICK_NORMAL = offer_kind::PICK_NORMAL;
    static constexpr int TYPE_RANDOM_EQUIPMENT = offer_kind::RANDOM_EQUIPMENT;
    static constexpr int TYPE_SLOT_ADD = offer_kind::SLOT_ADD;
    static constexpr int TYPE_PICK_GRADE_A = offer_kind::PICK_GRADE_A;
    static constexpr int TYPE_PICK_GRADE_B = offer_kind::PICK_GRADE_B;
    static constexpr int TYPE_OFFLINE = offer_kind::OFFLINE;
    static constexpr int TYPE_PICK_PREMIUM_LV61 = offer_kind::PICK_PREMIUM_LV61;
    static constexpr int TYPE_PICK_PREMIUM_LV61_ALL = offer_kind::PICK_PREMIUM_LV61_ALL;
    static constexpr int TYPE_PICK_GRADE_A_LV61_ALL = offer_kind::PICK_GRADE_A_LV61_ALL;
    static constexpr int TYPE_PICK_GRADE_B_LV61 = offer_kind::PICK_GRADE_B_LV61;
    static constexpr int TYPE_PICK_NORMAL_MULTI = offer_kind::PICK_NORMAL_MULTI;
    static constexpr int TYPE_PICK_TOP10 = offer_kind::PICK_TOP10;
    static constexpr int TYPE_PICK_TOP20 = offer_kind::PICK_TOP20;
    static constexpr int TYPE_PICK_GRADE_A_LV61 = offer_kind::PICK_GRADE_A_LV61;
    static constexpr int TYPE_CUBE_PICK_NORMAL = offer_kind::CUBE_PICK_NORMAL;
    static constexpr int TYPE_CUBE_PICK_NORMAL_51 = offer_kind::CUBE_PICK_NORMAL_51;
    static constexpr int TYPE_CUBE_PICK_GRADE_A_51 = offer_kind::CUBE_PICK_GRADE_A_51;
    static constexpr int TYPE_CUBE_PICK_GRADE_A_51_SELECT = offer_kind::CUBE_PICK_GRADE_A_51_SELECT;
    /// The sub-tab of the cube picks.
    static constexpr int TAB_TYPE_CUBE = 99;

    explicit shop_equipment(engine::texture_atlas* in_atlas) : shop_part_abstract(in_atlas) {}

protected:
    /// The bar of the four sub-tabs.
    void init() override;

public:
    /// The equipment picks' list, then the cube picks' own in the same place; one of the two shows. False when they
    /// exist already.
    bool init_list() override;

protected:
    bool add_event() override;
    bool remove_event() override;

public:
    /// Marks the sub-tab (-1: the weapon's) and shows its list from the top; one that the bar lacks shows the first.
    bool reset(int in_sub_tab) override;
    using shop_part_abstract::show;

protected:
    void on_dispose() override;

private:
    /// The cube sub-tab shows the cube picks; an equipment type shows its picks and asks for its random shop.
    void show_sub_tab(int in_sub_tab);
    void on_refresh_shop(int in_type);
    /// As a change of the equipment shop, then asks for the rest of that type's random shop.
    void on_refresh_shop_after_get(int in_type);
    void on_random_shop_rest(int in_type);
    /// Hands the time left of the random shop's rest to the rows and answers true; ends the count when the rest is
    /// over or unset, and answers false.
    bool count_rest();

    /// The bar of sub-tabs; its mark is the sub-tab shown.
    engine::ref<sub_tab_list> tab_;
    engine::ref<shop_list> cube_list_obj_;
    engine::timer_id timer_ = 0;
    /// The end of the random shop's rest, on the game's clock; -1 for none.
    double end_time_ = -1;
};

} // namespace packbound::contents::shop
