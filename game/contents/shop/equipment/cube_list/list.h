#pragma once

#include "game/contents/shop/shop_row.h"

namespace packbound::contents::shop {

namespace equipment::cube_list {
/// A row of the cube picks; its record is the item type.
class item : public shop_row_of<int> {
public:
    using shop_row_of::shop_row_of;

    /// The item type shown; the plain cube pick's while none is.
    int item_type() const { return row_layer::item() ? info() : offer_kind::CUBE_PICK_NORMAL; }

private:
    /// A cube row lets its frame go before the pick it shows.
    bool frees_frame_first() const override { return true; }
    /// A refresh that waits for a strong fling to end, or finds no cube pick to show, answers false.
    bool refresh_answer() const override {
        const int type = item_type();
        return !is_strong_auto_move() && type >= offer_kind::CUBE_PICK_NORMAL &&
               type <= offer_kind::CUBE_PICK_GRADE_A_51_SELECT;
    }
};
/// The three cube picks.
class list : public shop_list_of<int> {
public:
    /// Given its parent, it joins it before its scrolling is made.
    list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
         engine::container* in_parent = nullptr);
    /// Shows the picks, from the top or where the list stood; false without a flag, nothing then changed.
    bool make(const engine::texture_atlas* in_atlas, const bool* in_start_at_top);
    bool make_sub_tab(const engine::texture_atlas* in_atlas, int, bool in_keep_place) override {
        const bool start_at_top = !in_keep_place;
        return make(in_atlas, &start_at_top);
    }
};

/// Makes the contents of the tab's own kinds of offer; null for any other kind.
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer);
} // namespace equipment::cube_list

} // namespace packbound::contents::shop
