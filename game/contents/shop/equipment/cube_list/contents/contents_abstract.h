#pragma once

#include "game/contents/shop/equipment/list/contents/pick_contents.h"

namespace packbound {
class decoration;
} // namespace packbound

namespace packbound::contents::shop {

struct cube_row;

namespace equipment::cube_list::contents {

/// A pick of a cube for pets, for a price or for a cube card.
class contents_abstract : public free_pick_contents<row_contents> {
public:
    contents_abstract(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer,
                      const cube_row& in_row);

protected:
    // The shop's row asks whether a kind is a cube pick; the members of the family find their rows.
    friend class ::packbound::contents::shop::shop_row;
    /// Null for a kind that no cube row describes.
    static const cube_row* find(int in_kind);
    void init() override;
    /// The cube figure; the base makes none.
    virtual void init_deco() {}
    void onClickBuy() override;
    /// The pick once confirmed; the base picks nothing.
    void onPick() override {}
    void onPickFree() override {}
    /// The row's title and description; the base writes none.
    virtual void set_text() {}
    /// The price is written once the button is made; no row writes it again.
    virtual void set_cost() {}

public:
    bool refresh() override;

protected:
    int grade() const { return grade_; }
    const cube_row& row() const { return row_; }
    /// The cube figure with the face of that grade.
    void init_deco_internal(int in_grade);
    void set_name(std::string_view in_text) { txt_name_->set_text(in_text); }
    void set_desc(std::string_view in_text) { txt_desc_->set_text(in_text); }
    /// Whether the bag has room for a cube; tells the player when it has not.
    static bool has_room();

    /// Where more lines go under the texts.
    engine::rect text_box_;

private:
    int card_count() const override;
    bool check_show_free_btn() const override;
    /// A touch that ends on the picture's frame opens the overview of the row's grade.
    void onTouchObj(const engine::touch_event& in_touch);
    void onClickFree() override;

    void on_dispose() override;

    /// The goods that price the row, and the cube grade it sells (also its card type); -1 for none.
    int shop_index_ = -1;
    int grade_ = -1;
    const cube_row& row_;
    engine::ref<engine::image> img_obj_bg_;
    engine::ref<decoration> deco_;
    /// The level 51 rows' badge on the picture.
    engine::ref<engine::image> img_lv_51_;
};

/// A row that sells cubes of its grade: its figure, its texts and its picks.
template <int Kind> class cube_member : public contents_abstract {
public:
    cube_member(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer)
        : contents_abstract(in_owner, in_atlas, in_offer, *find(Kind)) {}

protected:
    void init_deco() override { init_deco_internal(grade()); }
    void set_text() override;
    void onPick() override;
    void onPickFree() override;
};

} // namespace equipment::cube_list::contents

using cube_contents = equipment::cube_list::contents::contents_abstract;

namespace equipment::cube_list::contents {
using contents_normal = cube_member<offer_kind::CUBE_PICK_NORMAL>;
/// The level 51 pick, with its line on how many paid picks are left before a grade A cube is sure.
class contents_normal_51 : public cube_member<offer_kind::CUBE_PICK_NORMAL_51> {
public:
    using cube_member::cube_member;

    bool refresh() override;

private:
    void init() override;
    void refresh_pick_count();

    engine::ref<engine::text_field> txt_pick_count_;
};
using contents_grade_a_51 = cube_member<offer_kind::CUBE_PICK_GRADE_A_51>;
/// Known to the factory but never placed: it sells nothing, so it shows no texts and no cube.
class contents_grade_a_51_select : public contents_abstract {
public:
    contents_grade_a_51_select(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer)
        : contents_abstract(in_owner, in_atlas, in_offer, *find(offer_kind::CUBE_PICK_GRADE_A_51_SELECT)) {}
};
} // namespace equipment::cube_list::contents

} // namespace packbound::contents::shop
