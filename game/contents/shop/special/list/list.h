#pragma once

#include "game/contents/shop/shop_row.h"

namespace packbound::contents::shop {

namespace special::list {
/// What a row of the special armours shows: its kind, and the armour's equipment row.
struct record {
    int goods_type = -1;
    int item_index = -1;
};
/// A row of the special armours on its frame: it keeps the kind and the armour of its record, and shows them.
class item : public list_row<record, shop_row>, public keeps_record<record> {
public:
    /// The frame beneath, from the tab's atlas that comes with the row the list makes for it.
    explicit item(const engine::texture_atlas* in_atlas);

    /// Keeps the record's kind and armour.
    bool set_info(const record& in_record) override;
    /// Shows the armour, keeping contents that already show it; nothing during a strong fling.
    void refresh() override;
    bool refresh_pick() override { return false; }

private:
    void on_dispose() override;

    int goods_type_ = -1;
    int item_index_ = -1;
    engine::ref<row_contents> contents_;
};
/// The special armours not yet owned.
class list : public sub_tab_made_list<list, record> {
public:
    static constexpr int GOODS_TYPE_ARMOR = 1;

    /// Given its parent, it joins it before its scrolling is made.
    list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
         engine::container* in_parent = nullptr);
    /// The armours for sub-tab 0, where the list stood; false for any other, the list then empty.
    bool make(const engine::texture_atlas* in_atlas, int in_sub_tab);
};

/// Makes the contents of the tab's own kinds of offer; null for any other kind.
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer);
} // namespace special::list

} // namespace packbound::contents::shop
