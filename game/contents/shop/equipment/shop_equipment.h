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

    shop_equipment(engine::texture_atlas* in_atlas, const engine::rect& in_list_box);
};

} // namespace packbound::contents::shop
