#pragma once

#include "game/contents/shop/shop_part.h"

namespace packbound::contents::shop {

/// What a tab of the shop shows: a tab drawn from its table of settings says so itself; another is read from its lists,
/// in the order made, and what the shown one was made for.
struct shop_part_probe {
    static const shop_spec_part* spec(const shop_part_abstract* in_part) {
        return dynamic_cast<const shop_spec_part*>(in_part);
    }
    static std::vector<shop_list*> lists(const shop_part_abstract* in_part) {
        std::vector<shop_list*> found;
        for (const auto& each : in_part->children())
            if (auto* const list = dynamic_cast<shop_list*>(each.get())) found.push_back(list);
        return found;
    }
    static shop_list* main_list(const shop_part_abstract* in_part) {
        if (spec(in_part)) return spec(in_part)->main_list();
        const std::vector<shop_list*> found = lists(in_part);
        return found.empty() ? nullptr : found.front();
    }
    static shop_list* list(const shop_part_abstract* in_part) {
        if (spec(in_part)) return spec(in_part)->list();
        for (shop_list* const each : lists(in_part))
            if (each->visible()) return each;
        return main_list(in_part);
    }
    static int sub_tab(const shop_part_abstract* in_part) {
        if (spec(in_part)) return spec(in_part)->sub_tab();
        const shop_list* const shown = list(in_part);
        return shown ? shown->shown_sub_tab() : -1;
    }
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
