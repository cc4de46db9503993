#pragma once

#include "game/contents/shop/shop_row.h"

namespace packbound::contents::shop {

namespace goods::list {
/// What a row of the gold packs shows: its kind, and the goods of the price table.
struct record {
    int item_type = -1;
    int shop_item_type = -1;
};
/// A row of the gold packs: its two frames, its kind, its goods and the one contents that show them.
class item : public list_row<record, shop_row>, public keeps_record<record> {
public:
    /// The shop's atlas comes with the row that the list makes for it.
    explicit item(const engine::texture_atlas*) {}

    /// Takes the record's kind and goods; true.
    bool set_info(const record& in_record) override;
    /// Makes or fills the contents of its kind, unless a strong fling runs; another kind leaves the row as it was.
    void refresh() override;
    bool refresh_pick() override { return false; }
    double width() const override { return ROW_WIDTH; }
    double height() const override { return ROW_HEIGHT; }

private:
    void init() override;
    /// Lets go of the contents, then of the frames.
    void on_dispose() override;

    engine::ref<engine::image> img_bg_;
    engine::ref<engine::image> img_layer_;
    int item_type_ = -1;
    int shop_item_type_ = -1;
    engine::ref<row_contents> contents_;
};
/// The gold packs, sold for ruby.
class list : public sub_tab_made_list<list, record> {
public:
    static constexpr int TYPE_GOODS = 0;
    static constexpr int TYPE_AD = 1;

    /// Given its parent, it joins it before its scrolling is made.
    list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
         engine::container* in_parent = nullptr);
    /// The packs for the gold sub-tab, where the list stood when it showed them already; false for any other, the
    /// list then empty.
    bool make(const engine::texture_atlas* in_atlas, int in_sub_tab);
};

/// Makes the contents of the tab's own kinds of offer; null for any other kind.
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer);
} // namespace goods::list

} // namespace packbound::contents::shop
