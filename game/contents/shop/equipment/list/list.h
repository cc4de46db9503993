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
/// A row of the equipment picks: the contents of its item type, built anew each time the row comes into view.
class item : public list_row<row_info, shop_row>, public keeps_record<row_info> {
public:
    /// The tab's atlas comes with the row that the list makes for it.
    explicit item(const engine::texture_atlas*) {}

    /// Takes the record's item type, equipment type and piece; true.
    bool set_info(const row_info& in_info) override;
    /// Builds the contents of its item type anew, unless a strong fling runs.
    void refresh() override;
    bool refresh_pick() override;
    bool set_random_equipment_remain_time(std::string_view in_text) override;
    double width() const override { return ROW_WIDTH; }
    double height() const override { return ROW_HEIGHT; }
    int item_type() const { return item_type_; }

private:
    /// False during a strong fling, or for an item type that no contents show.
    bool refresh_answer() const override;
    /// Lets go of the contents and goes back to an unset row.
    void on_dispose() override;
    void build();

    engine::ref<row_contents> contents_;
    int item_type_ = offer_kind::RANDOM_EQUIPMENT;
    int equipment_type_ = 0;
    engine::weak<logic::equipment::info::equipment_info> equipment_info_;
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
