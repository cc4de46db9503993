#pragma once

#include "game/contents/shop/offer.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/widgets/buy_btn.h"

namespace packbound::contents::shop {

class shop_row;

/// The size of a row of every shop list but the special armours'.
inline constexpr double ROW_WIDTH = 599;
inline constexpr double ROW_HEIGHT = 142;
inline constexpr double ARMOR_ROW_HEIGHT = 203;
inline constexpr double ROW_GAP = 8;

/// What a row of the shop shows of its offer. A row keeps its contents while the offer stays the same and makes new
/// ones for another; `refresh` brings them up to date after a purchase. The dormant kinds are made anew instead.
class contents_abstract : public engine::sprite {
public:
    contents_abstract(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer)
        : owner_(in_owner), atlas_(in_atlas), offer_(in_offer) {}

    const offer& shown() const { return offer_; }
    /// Brings the shown buttons and counts up to date; false for contents that have nothing to bring up to date.
    virtual bool refresh() { return false; }
    /// The time left until the random shop renews itself; only its offers show it.
    virtual void set_remain_time(std::string_view) {}

protected:
    /// A touch counts only while the list stands still.
    bool enable_click() const;

    /// What a row's picture stands on: the atlas's picture frame "obj_bg", the common slot of the battle items, or
    /// nothing but the row's frame.
    enum class ground { picture_frame, common_slot, none };
    /// The frame (none for an empty name), the picture's ground and the title and description beside it; answers the
    /// box for more lines.
    /// The description is muted unless it is given a colour of its own.
    engine::rect init_face(std::string_view in_frame, std::string_view in_title, std::string_view in_desc,
                           theme::color in_color, double in_height = ROW_HEIGHT,
                           theme::color in_desc_color = theme::LIGHT_MUTED, ground in_ground = ground::picture_frame);
    /// The two halves of `init_face`, for a row that builds its picture between them: the frame and the picture's
    /// ground, which answer where the texts start; then the texts.
    double init_ground(std::string_view in_frame, double in_height, ground in_ground);
    engine::rect init_texts(double in_left, std::string_view in_title, std::string_view in_desc, theme::color in_color,
                            double in_height, theme::color in_desc_color);
    /// The place of the price or free button at the right end.
    static engine::rect button_box(double in_height = ROW_HEIGHT);
    /// The square on the left that holds the picture.
    static engine::rect picture_box(double in_height = ROW_HEIGHT);
    /// The price and free buttons of every row stand on the shop's own button picture.
    kit::face button_face() const;
    /// Both click only when the row acts: a press that the moving list refuses makes no sound.
    buy_btn* add_buy_btn(engine::callback<> in_on_click, double in_height = ROW_HEIGHT);
    free_btn* add_free_btn(engine::callback<> in_on_click);
    /// Prices a button from the price table; false for goods without a price.
    virtual bool refresh_cost(buy_btn* in_button, int in_goods_type);
    /// Prices a button; false without a button or for a negative cost.
    static bool refresh_cost_internal(buy_btn* in_button, int in_pay_type, double in_cost);

    engine::weak<shop_row> owner_;
    const engine::texture_atlas* atlas_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;

private:
    engine::callback<> clicks_unless_dragged(engine::callback<> in_on_click);

    offer offer_;
};

/// Makes the contents of an offer; null for a kind that has none.
engine::ref<contents_abstract> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                             const offer& in_offer);

/// The same for the rows that no list places: the random offer, the slot row and the offline row.
bool is_dormant_kind(int in_kind);
engine::ref<contents_abstract> make_dormant_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                                     const offer& in_offer);

/// One row of a shop list. During a strong fling it shows what it last built, and the list redraws it afterwards.
class shop_row : public list_row<offer> {
public:
    explicit shop_row(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// The equipment tab's rows are made anew each time they come into view; the other tabs' keep what they show
    /// while their offer stays the same, and bring it up to date.
    void refresh() override;
    /// After a pick, brings a pick row up to date in place; false for the other rows.
    bool refresh_pick();
    void set_remain_time(std::string_view in_text) {
        if (contents_) contents_->set_remain_time(in_text);
    }
    using list_item::enable_click_list;

private:
    void on_click() override {}
    void remake();

    const engine::texture_atlas* atlas_;
    engine::ref<engine::image> img_bg_;
    engine::ref<contents_abstract> contents_;
};

} // namespace packbound::contents::shop
