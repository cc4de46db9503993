#pragma once

#include "game/contents/shop/shop_row.h"

namespace packbound::contents::shop {

namespace equipment::cube_list {
/// A row of the cube picks: the frame beneath, and the pick of its entry's item type.
class item : public list_row<int, shop_row>, public keeps_record<int> {
public:
    /// The tab's atlas comes with the row that the list makes for it.
    explicit item(const engine::texture_atlas*) {}

    /// Takes the entry as its item type; true.
    bool set_info(const int& in_entry) override {
        item_type_ = in_entry;
        return true;
    }
    /// Builds the pick of its item type anew, unless a strong fling runs.
    void refresh() override;
    bool refresh_pick() override;
    int item_type() const { return item_type_; }

private:
    /// False during a strong fling, or for an item type that no cube pick shows.
    bool refresh_answer() const override;
    /// Lets go of the frame and the pick, and goes back to the plain cube pick's type.
    void on_dispose() override;

    int item_type_ = offer_kind::CUBE_PICK_NORMAL;
    engine::ref<engine::image> img_bg_;
    engine::ref<row_contents> contents_;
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
