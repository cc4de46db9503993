#pragma once

#include "engine/runtime/object.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::shop {

/// What one row of the shop sells: a kind of row and the number that it needs, which is an equipment type for the
/// equipment picks, a cube grade, a skill, an item, a price table's goods, an advert type or an equipment row. A
/// piece of the random shop is offered as itself.
struct offer {
    int kind = -1;
    int index = -1;
    engine::weak<logic::equipment::info::equipment_info> piece;

    friend bool operator==(const offer& in_left, const offer& in_right) {
        return in_left.kind == in_right.kind && in_left.index == in_right.index &&
               in_left.piece.get() == in_right.piece.get();
    }
};

/// The kinds of row. The equipment tab's are numbered as its item types.
namespace offer_kind {
inline constexpr int PICK_PREMIUM = 0;
inline constexpr int PICK_NORMAL = 1;
inline constexpr int RANDOM_EQUIPMENT = 2;
inline constexpr int SLOT_ADD = 3;
inline constexpr int PICK_GRADE_A = 4;
inline constexpr int PICK_GRADE_B = 5;
inline constexpr int OFFLINE = 6;
inline constexpr int PICK_PREMIUM_LV61 = 7;
inline constexpr int PICK_PREMIUM_LV61_ALL = 8;
inline constexpr int PICK_GRADE_A_LV61_ALL = 9;
inline constexpr int PICK_GRADE_B_LV61 = 10;
inline constexpr int PICK_NORMAL_MULTI = 11;
inline constexpr int PICK_TOP10 = 12;
inline constexpr int PICK_TOP20 = 13;
inline constexpr int PICK_GRADE_A_LV61 = 14;
inline constexpr int CUBE_PICK_NORMAL = 15;
inline constexpr int CUBE_PICK_NORMAL_51 = 16;
inline constexpr int CUBE_PICK_GRADE_A_51 = 17;
inline constexpr int CUBE_PICK_GRADE_A_51_SELECT = 18;

inline constexpr int SKILL = 100;
inline constexpr int ITEM_NORMAL = 101;
inline constexpr int ITEM_SPECIAL = 102;
inline constexpr int ITEM_AD = 103;
inline constexpr int GOODS = 104;
inline constexpr int GOODS_AD = 105;
inline constexpr int ARMOR = 106;
inline constexpr int OFFERWALL = 107;
inline constexpr int EVENT_LIKE = 108;
/// The event screen's advert rows for goods: the shop's advert row, whose ruby count reads "x 5" there.
inline constexpr int EVENT_GOODS_AD = 109;
} // namespace offer_kind

} // namespace packbound::contents::shop
