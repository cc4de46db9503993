#pragma once

#include "game/contents/shop/equipment/list/contents/pick_contents.h"

namespace packbound {
class decoration;
} // namespace packbound

namespace packbound::contents::shop {

struct cube_row;

namespace equipment::cube_list::contents {

/// What a cube pick keeps after its hosting row: its goods and grade, the picture's frame, its texts, the cube figure
/// and its two buttons.
struct cube_row_fields {
    /// The goods that price the row, and the cube grade it sells (also its card type); -1 for none.
    int shop_index_ = -1;
    int grade_ = -1;
    engine::ref<engine::image> img_obj_bg_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<decoration> deco_;
    engine::ref<buy_btn> btn_buy_;
    engine::ref<free_btn> btn_free_;
};

/// A pick of a cube for pets, for a price or for a cube card.
class contents_abstract : public free_pick_contents<row_contents, cube_row_fields> {
public:
    contents_abstract(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer, int in_shop_index,
                      int in_grade);

protected:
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
    /// The cube figure with the face of that grade.
    void init_deco_internal(int in_grade);
    void set_name(std::string_view in_text) { txt_name_->set_text(in_text); }
    void set_desc(std::string_view in_text) { txt_desc_->set_text(in_text); }

private:
    int card_count() const override;
    bool check_show_free_btn() const override;
    /// A touch that ends on the picture's frame opens the overview of the row's grade.
    void onTouchObj(const engine::touch_event& in_touch);
    void onClickFree() override;

protected:
    void on_dispose() override;
};

/// Null for a kind that no cube row describes.
const cube_row* find_cube_row(int in_kind);

/// A row that sells cubes of its grade: its figure, its texts and its picks.
template <int Kind> class cube_member : public contents_abstract {
public:
    cube_member(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer);

protected:
    void init_deco() override { init_deco_internal(grade_); }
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
    void on_dispose() override;

    engine::ref<engine::image> img_lv_51_;
    engine::ref<engine::text_field> txt_pick_count_;
};
/// The sure grade A level 51 pick, with the level badge and the legend mark on its cube.
class contents_grade_a_51 : public cube_member<offer_kind::CUBE_PICK_GRADE_A_51> {
public:
    using cube_member::cube_member;

private:
    void init() override;
    void on_dispose() override;

    engine::ref<engine::image> img_lv_51_;
};
/// Known to the factory but never placed: it sells nothing, so it shows no texts and no cube.
class contents_grade_a_51_select : public contents_abstract {
public:
    contents_grade_a_51_select(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer)
        : contents_abstract(in_owner, in_atlas, in_offer, -1, -1) {}
};
} // namespace equipment::cube_list::contents

} // namespace packbound::contents::shop
