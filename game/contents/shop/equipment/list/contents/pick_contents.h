#pragma once

#include "game/contents/shop/shop_row.h"
#include "game/logic/equipment/equipment_enum.h"

namespace packbound {
class equipment_show_window;
class decoration;
} // namespace packbound

namespace packbound::contents::shop {

struct pick_row;

namespace equipment {
// What the equipment and cube picks write alike.
inline constexpr theme::color PICK_PREMIUM_COLOR = logic::equipment::equipment_enum::TXT_COLOR_GRADE_A_TYPE2;
/// The picks write their title at the size of their description.
inline constexpr double PICK_TITLE_SIZE = 20;
/// The line on how many paid picks are left before a better grade is sure, under the texts.
engine::text_field* add_pity_line(engine::container* in_parent, engine::rect& out_text);
} // namespace equipment

/// What a pick keeps after its base: the price button and the card button.
struct free_pick_fields {
    engine::ref<buy_btn> btn_buy_;
    engine::ref<free_btn> btn_free_;
};

/// For a pick whose base already keeps its buttons among its own fields.
struct fields_in_base {};

/// A pick for a price or for the matching cards held: its two buttons, and which of them it offers. `Fields` holds
/// `btn_buy_` and `btn_free_`, with whatever else the kind keeps after its base, in the kind's own order.
template <class Base, class Fields = free_pick_fields> class free_pick_contents : public Base, protected Fields {
public:
    using Base::Base;

protected:
    /// The matching cards held.
    virtual int card_count() const = 0;
    /// Whether enough matching cards are held to offer the pick for them instead of the price.
    virtual bool check_show_free_btn() const = 0;
    /// Shows the card button with its count when the cards suffice, else the price button (when the row has one).
    void refresh_btn() {
        const bool is_free = check_show_free_btn();
        // The count is written before the card button shows.
        if (this->btn_free_ && is_free) this->btn_free_->set_info(card_count());
        if (this->btn_free_) this->btn_free_->set_visible(is_free);
        if (this->btn_buy_) this->btn_buy_->set_visible(!is_free);
    }
    virtual void onClickBuy() = 0;
    virtual void onClickFree() = 0;
    virtual void onPick() = 0;
    virtual void onPickFree() = 0;
};

/// What the picks for gold or ruby keep after their owner, in their order.
struct paid_pick_fields {
    /// The equipment type sold; -1 once disposed.
    int equipment_type_ = -1;
    engine::ref<equipment_show_window> showcase_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_fix_grade_b_desc_;
    engine::ref<buy_btn> btn_buy_;
    engine::ref<free_btn> btn_free_;
};

/// What the premium 61 pick for every type keeps after its owner, in its order: paid with its cards, and for ruby once
/// they are gone.
struct card_pick_fields {
    /// The equipment type sold, 999 for every type; -1 once disposed.
    int equipment_type_ = -1;
    engine::ref<equipment_show_window> showcase_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<free_btn> btn_free_;
    engine::ref<buy_btn> btn_buy_;
    engine::ref<engine::text_field> txt_fix_grade_b_desc_;
};

/// Null for a kind that no pick row describes.
const pick_row* find_pick_row(int in_kind);

/// A pick of equipment, for a price or for pick cards: one family whose members differ only by their row of a table
/// and by the order of what they keep (`Fields`).
template <class Fields>
class pick_contents
    : public free_pick_contents<equipment::list::contents::contents_abstract_of<Fields>, fields_in_base> {
    using base = free_pick_contents<equipment::list::contents::contents_abstract_of<Fields>, fields_in_base>;

public:
    pick_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer);

    bool refresh() override;

protected:
    /// The member's row of the family's table.
    virtual const pick_row& row() const = 0;

    using typename base::ground;
    using typename base::text_face;
    using Fields::btn_buy_;
    using Fields::btn_free_;
    using Fields::equipment_type_;
    using Fields::showcase_;
    using Fields::txt_desc_;
    using Fields::txt_fix_grade_b_desc_;
    using Fields::txt_name_;

private:
    /// The row's pieces, which `set_info` then fills.
    void init() override;
    /// Writes the title and the description, prices the row, fills the showcase and chooses the button; true.
    bool set_info();
    /// The price of the row's goods, read once.
    void set_cost();
    /// The ten-fold pick asks ten times 90 % of the single pick's price.
    bool refresh_cost(buy_btn* in_button, int in_goods_type) override;
    unsigned equipment_type() const;
    int card_count() const override;
    /// The premium rows' line on how many paid picks are left before a better grade is sure.
    void set_fix_grade_b_desc();
    bool check_show_free_btn() const override;
    void onClickBuy() override;
    void onClickFree() override;
    void onPick() override;
    void onPickFree() override;
    /// Whether the bag has room for the pick; tells the player when it has not.
    bool has_room() const;
    /// The ten-fold pick's own test: whether ten more pieces would overfill the bag.
    bool is_inventory_max() const;

    void on_dispose() override;
};

/// What the picks taken with cards alone keep after their owner, in their order.
struct card_only_pick_fields {
    /// The equipment type sold, 999 for every type; -1 once disposed.
    int equipment_type_ = -1;
    engine::ref<equipment_show_window> showcase_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<free_btn> btn_free_;
};

/// A pick taken with a card alone: a showcase, its title and description, and the card button with the count held,
/// shown while a card of its type is held.
class card_pick_contents : public equipment::list::contents::contents_abstract_of<card_only_pick_fields> {
public:
    card_pick_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer);

    /// Shows the card button with the count held, or hides it without a card; true.
    bool refresh() override;

protected:
    /// The member's row of the family's table.
    virtual const pick_row& row() const = 0;

private:
    /// The row's pieces, which `set_info` then fills.
    void init() override;
    /// Writes the title and the description, fills the showcase and sets the button; true.
    bool set_info();
    bool check_show_free_btn() const;
    void onClickFree();
    void onPickFree();

    void on_dispose() override;
};

/// A member of a row family, named by the item type of its row, which it finds in its family's table.
template <class Family, int Kind> class family_member final : public Family {
public:
    using Family::Family;

private:
    const pick_row& row() const override { return *find_pick_row(Kind); }
};

/// The picks for gold or ruby keep their pity line before their buttons, the premium 61 pick for every type after
/// them; the other card picks keep neither a price nor a pity line.
inline constexpr bool is_paid_pick(int in_kind) {
    return in_kind == offer_kind::PICK_NORMAL || in_kind == offer_kind::PICK_NORMAL_MULTI ||
           in_kind == offer_kind::PICK_PREMIUM || in_kind == offer_kind::PICK_PREMIUM_LV61;
}
template <int Kind>
using pick_member =
    family_member<std::conditional_t<is_paid_pick(Kind), pick_contents<paid_pick_fields>,
                                     std::conditional_t<Kind == offer_kind::PICK_PREMIUM_LV61_ALL,
                                                        pick_contents<card_pick_fields>, card_pick_contents>>,
                  Kind>;

namespace equipment::list::contents {
using contents_premium = pick_member<offer_kind::PICK_PREMIUM>;
using contents_normal = pick_member<offer_kind::PICK_NORMAL>;
using contents_grade_a = pick_member<offer_kind::PICK_GRADE_A>;
using contents_grade_b = pick_member<offer_kind::PICK_GRADE_B>;
using contents_premium_lv61 = pick_member<offer_kind::PICK_PREMIUM_LV61>;
using contents_premium_lv61_all = pick_member<offer_kind::PICK_PREMIUM_LV61_ALL>;
using contents_grade_a_lv61_all = pick_member<offer_kind::PICK_GRADE_A_LV61_ALL>;
using contents_grade_b_lv61 = pick_member<offer_kind::PICK_GRADE_B_LV61>;
using contents_normal_multi = pick_member<offer_kind::PICK_NORMAL_MULTI>;
using contents_top10 = pick_member<offer_kind::PICK_TOP10>;
using contents_top20 = pick_member<offer_kind::PICK_TOP20>;
using contents_grade_a_lv61 = pick_member<offer_kind::PICK_GRADE_A_LV61>;
} // namespace equipment::list::contents

} // namespace packbound::contents::shop
