#pragma once

#include "game/contents/shop/shop_row.h"

namespace packbound::contents::shop {

namespace item::list {
/// What a row of the battle items shows: its kind, and the item, or the advert type of an advert row.
struct record {
    int goods_type = -1;
    int item_index = -1;
};
/// A row of the battle items: its frame, its kind, its item or advert type and the one contents that show them.
class item : public list_row<record, shop_row>, public keeps_record<record> {
public:
    /// The shop's atlas comes with the row that the list makes for it.
    explicit item(const engine::texture_atlas*) {}

    /// Takes the record's kind and index; true.
    bool set_info(const record& in_record) override;
    /// Makes or fills the contents of its kind, unless a strong fling runs; another kind leaves the row as it was.
    void refresh() override;
    bool refresh_pick() override { return false; }
    double width() const override { return ROW_WIDTH; }
    double height() const override { return ROW_HEIGHT; }

private:
    void init() override;
    /// Lets go of the contents, then of the frame.
    void on_dispose() override;

    engine::ref<engine::image> img_bg_;
    int goods_type_ = -1;
    int item_index_ = -1;
    engine::ref<row_contents> contents_;
};
/// The battle items of a sub-tab; the special one's advert rows first.
class list : public sub_tab_made_list<list, record> {
public:
    static constexpr int GOODS_TYPE_NORMAL = 0;
    static constexpr int GOODS_TYPE_SPECIAL = 1;
    static constexpr int GOODS_TYPE_AD = 2;

    /// Given its parent, it joins it before its scrolling is made.
    list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
         engine::container* in_parent = nullptr);
    /// Always true.
    bool make(const engine::texture_atlas* in_atlas, int in_sub_tab);
};

/// Makes the contents of the tab's own kinds of offer; null for any other kind.
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer);
} // namespace item::list

} // namespace packbound::contents::shop
