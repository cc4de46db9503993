#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// Every tab of the shop is drawn from its spec.
struct shop_part_probe {
    static const shop_spec_part* spec(const shop_part_abstract* in_part) {
        return &dynamic_cast<const shop_spec_part&>(*in_part);
    }
    static shop_list* list(const shop_part_abstract* in_part) { return spec(in_part)->list(); }
    static int sub_tab(const shop_part_abstract* in_part) { return spec(in_part)->sub_tab(); }
    static shop_list* main_list(const shop_part_abstract* in_part) { return spec(in_part)->main_list(); }
};

} // namespace packbound::contents::shop

namespace packbound {
/// The list that a shop tab shows now.
inline contents::shop::shop_list* shown_list(const contents::shop::shop_part_abstract* in_part) {
    return contents::shop::shop_part_probe::list(in_part);
}
/// The sub-tab that a shop tab shows now; -1 before the first.
inline int shown_sub_tab(const contents::shop::shop_part_abstract* in_part) {
    return contents::shop::shop_part_probe::sub_tab(in_part);
}
} // namespace packbound
