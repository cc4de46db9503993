/*
 * Chooses which decks to offer by walking the deck table type by type, in table order, and
 * skipping decks already owned or completed. The shop lists are built shelf by shelf and can then
 * be sorted by the progress that the deck manager reports; the boss list uses the same filling
 * step under stricter rules. Since nothing is stored, buying or completing a deck changes the next
 * call's result.
 */
#include "game/logic/deck/util_deck_shop.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::logic::deck {

using reward_enum = obj::reward_enum;
using deck_list = util_deck_shop::deck_list;

namespace {

/// How many decks of one type are offered at a time.
struct shelf {
    int type;
    int max_count;
};

// The limits add up to at most 11 decks in the whole shop. The order here also decides ties after
// sorting.
constexpr std::array SHOP_SHELVES{
    shelf{deck_enum::TYPE_PET, util_deck_shop::MAX_COUNT_PET},
    shelf{deck_enum::TYPE_EQUIPMENT, util_deck_shop::MAX_COUNT_EQUIPMENT},
    shelf{deck_enum::TYPE_ITEM, util_deck_shop::MAX_COUNT_ITEM},
    shelf{deck_enum::TYPE_HAMMER, util_deck_shop::MAX_COUNT_HAMMER},
    shelf{deck_enum::TYPE_SHORT_SWORD, util_deck_shop::MAX_COUNT_SHORT_SWORD},
};
constexpr shelf BOSS_SHELF{deck_enum::TYPE_BOSS, util_deck_shop::MAX_COUNT_BOSS};

/// A shop shelf holds only decks for sale, and shows its first even while locked, so the player sees what comes next.
deck_list fill(const shelf& in_shelf, bool in_is_shop) {
    auto& decks = info::deck_info_manager::getInstance();
    deck_list picked;
    for (const data::deck_data* row : *data::local_data::getInstance().get_data_vec_using_type(in_shelf.type)) {
        if (in_is_shop && !row->is_sale()) continue;
        // Owned and completed decks do not use up the preview, as they never enter the list. With
        // a limit of 2 and rows owned, locked, locked, open, the second row is the preview, the
        // third is skipped and the fourth fills the shelf.
        const bool is_preview = in_is_shop && picked.empty();
        if (!is_preview &&
            !deck_manager::getInstance().is_enable_appear(row->appear_level(), row->appear_stage_level()))
            continue;
        if (decks.is_complete(row->index()) || decks.get_item(row->index())) continue;
        picked.push_back(row);
        // Tested only after an insertion, so a limit has to be at least 1 to take effect.
        if (std::ssize(picked) == in_shelf.max_count) break;
    }
    return picked;
}

void sort_nearest_first(deck_list& in_decks) {
    const auto rank = [](const data::deck_data* in_row) {
        // Unplaced copies count towards progress, and a pet deck wins a tie. An item deck at 0.5,
        // a pet deck at 0.5 and a hammer deck at 0.75 come out as hammer, pet, item.
        return std::pair(deck_manager::getInstance().get_progress_ratio_using_data(in_row, true),
                         in_row->reward_type() == reward_enum::TYPE_PET);
    };
    std::stable_sort(in_decks.begin(), in_decks.end(),
                     [&](auto* in_left, auto* in_right) { return rank(in_left) > rank(in_right); });
}

} // namespace

deck_list util_deck_shop::get_shop_item_vec() const {
    deck_list all;
    for (const shelf& each : SHOP_SHELVES) {
        const deck_list picked = fill(each, true);
        all.insert(all.end(), picked.begin(), picked.end());
    }
    sort_nearest_first(all);
    return all;
}

std::optional<deck_list> util_deck_shop::get_shop_item_vec_part(int in_type, bool in_need_sort) const {
    // Hammer and short sword decks have shelves but no list of their own. An empty list, unlike
    // nullopt, means that a valid type has nothing to offer.
    if (in_type != deck_enum::TYPE_ITEM && in_type != deck_enum::TYPE_PET && in_type != deck_enum::TYPE_EQUIPMENT)
        return std::nullopt;
    deck_list picked;
    for (const shelf& each : SHOP_SHELVES)
        if (each.type == in_type) picked = fill(each, true);
    if (in_need_sort) sort_nearest_first(picked);
    return picked;
}

// No preview here: the result is granted, not just shown, so a boss deck that may not appear yet
// must stay out.
deck_list util_deck_shop::get_boss_item_vec() const { return fill(BOSS_SHELF, false); }

} // namespace packbound::logic::deck
