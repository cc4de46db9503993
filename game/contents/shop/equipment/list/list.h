#pragma once

#include "game/contents/shop/shop_row.h"

namespace packbound::contents::shop {

namespace equipment::list {
/// What a row of the equipment tab shows: its item type, the equipment type of its picks (999 for the all-types
/// cards), and the piece that a random offer sells.
struct row_info {
    int item_type = offer_kind::RANDOM_EQUIPMENT;
    int equipment_type = 0;
    engine::weak<logic::equipment::info::equipment_info> equipment_info;
};
offer to_offer(const row_info& in_info);
/// A row of the equipment picks.
class item : public shop_row_of<row_info> {
public:
    using shop_row_of::shop_row_of;

    /// The item type of the record shown; 2 while none is.
    int item_type() const { return row_layer::item() ? info().item_type : row_info{}.item_type; }

private:
    /// A row that a strong fling passes over, or whose type has no contents, answers that it built nothing.
    bool refresh_answer() const override { return !is_strong_auto_move() && has_contents(); }
};
/// The picks of one equipment type, the card rows first.
class list : public shop_list_of<row_info> {
public:
    struct data {
        int equipment_type;
        /// From the top, or where the list stood.
        bool is_init_pos;
    };
    /// Given its parent, it joins it before its scrolling is made.
    list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
         engine::container* in_parent = nullptr);
    /// Always true.
    bool make(const engine::texture_atlas* in_atlas, const data& in_data);
    bool make_sub_tab(const engine::texture_atlas* in_atlas, int in_sub_tab, bool in_keep_place) override {
        return make(in_atlas, {in_sub_tab, !in_keep_place});
    }
};

/// Makes the contents of the tab's own kinds of offer; null for any other kind.
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer);
} // namespace equipment::list

} // namespace packbound::contents::shop
