#pragma once

#include <optional>

#include "game/contents/shop/offer.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/common/list_obj.h"

namespace packbound::contents::shop {

class shop_row;
namespace equipment::cube_list {
class item;
} // namespace equipment::cube_list
namespace equipment::list {
class item;
} // namespace equipment::list
namespace goods::list {
class item;
} // namespace goods::list
namespace item::list {
class item;
} // namespace item::list
namespace skill::list {
class item;
} // namespace skill::list

/// The size of a row of every shop list but the special armours'.
inline constexpr double ROW_WIDTH = 599;
inline constexpr double ROW_HEIGHT = 142;
inline constexpr double ARMOR_ROW_HEIGHT = 203;
inline constexpr double ROW_GAP = 8;

/// What a row of the shop shows of its offer. A row keeps its contents while the offer stays the same and makes new
/// ones for another; `refresh` brings them up to date after a purchase. The dormant kinds are made anew instead.
class row_contents : public engine::sprite {
public:
    row_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer)
        : owner_(in_owner), atlas_(in_atlas), offer_(in_offer) {}

    /// Brings the shown buttons and counts up to date; false for contents that have nothing to bring up to date.
    virtual bool refresh() { return false; }
    /// The time left until the random shop renews itself; only its offers show it, and answer true.
    virtual bool set_remain_time(std::string_view) { return false; }
    /// Takes another offer of the same kind and fills the row with it again; false, the row then as it was, for
    /// contents that are made anew instead.
    virtual bool set_data(int /*in_index*/) { return false; }
    /// Whether a refresh writes the row again even while its offer stays the same, through `set_data`.
    virtual bool refills_on_refresh() const { return false; }
    /// Whether the contents are made empty and the row then fills them with its offer, through `set_data`.
    virtual bool is_filled_by_row() const { return false; }

protected:
    /// The row asks what its contents show, to keep them while the offer stays the same.
    friend class offer_row;
    friend class equipment::cube_list::item;
    friend class equipment::list::item;
    friend class goods::list::item;
    friend class item::list::item;
    friend class skill::list::item;

    const offer& shown() const { return offer_; }
    /// A touch counts only while the list stands still.
    bool enable_click() const;
    /// Asks the player to confirm a purchase, on the common confirm button.
    static void confirm(std::string in_message, engine::callback<> in_callback);

    /// What a row's picture stands on: the atlas's picture frame "obj_bg", the common slot of the battle items, or
    /// nothing but the row's frame.
    enum class ground { picture_frame, common_slot, none };
    /// The frame (none for an empty name), the picture's ground and the title and description beside it, made into
    /// the given fields; answers the box for more lines.
    /// The description is muted unless it is given a colour of its own.
    engine::rect init_face(engine::ref<engine::text_field>& out_name, engine::ref<engine::text_field>& out_desc,
                           std::string_view in_frame, std::string_view in_title, std::string_view in_desc,
                           theme::color in_color, double in_height = ROW_HEIGHT,
                           theme::color in_desc_color = theme::LIGHT_MUTED, ground in_ground = ground::picture_frame);
    /// The two halves of `init_face`, for a row that builds its picture between them: the frame and the picture's
    /// ground, which answer where the texts start; then the texts.
    double init_ground(std::string_view in_frame, double in_height, ground in_ground);
    /// The picks write both lines in the title font, their title at a size of its own; a row with a line under its
    /// description writes both this much higher. The description is set with its own line spacing, and ends `foot`
    /// above the room's bottom where the row keeps a line of its own under it; a row with a longer description sets
    /// it smaller. A size of 0 keeps the common one.
    struct text_face {
        double title_size;
        bool is_title_font;
        double lift = 0;
        int desc_leading = 0;
        double foot = 0;
        double desc_size = 0;
        /// The description follows the title on its line, a blank after it, and neither wraps.
        bool desc_beside_title = false;
    };
    engine::rect init_texts(engine::ref<engine::text_field>& out_name, engine::ref<engine::text_field>& out_desc,
                            double in_left, std::string_view in_title, std::string_view in_desc, theme::color in_color,
                            double in_height, theme::color in_desc_color, std::optional<text_face> in_face = {}) {
        return init_texts(this, out_name, out_desc, in_left, in_title, in_desc, in_color, in_height, in_desc_color,
                          in_face);
    }
    /// The same for a row that writes its texts itself.
    static engine::rect init_texts(engine::container* in_parent, engine::ref<engine::text_field>& out_name,
                                   engine::ref<engine::text_field>& out_desc, double in_left, std::string_view in_title,
                                   std::string_view in_desc, theme::color in_color, double in_height,
                                   theme::color in_desc_color, std::optional<text_face> in_face = {});
    /// The place of the price or free button at the right end.
    static engine::rect button_box(double in_height = ROW_HEIGHT);
    /// The square on the left that holds the picture.
    static engine::rect picture_box(double in_height = ROW_HEIGHT);
    /// The price and free buttons of every row stand on the shop's own button picture.
    kit::face button_face() const { return button_face(atlas_); }
    static kit::face button_face(const engine::texture_atlas* in_atlas);
    /// Both click only when the row acts: a press that the moving list refuses makes no sound.
    buy_btn* add_buy_btn(engine::callback<> in_on_click, double in_height = ROW_HEIGHT);
    free_btn* add_free_btn(engine::callback<> in_on_click);
    /// Whether the row holds an offer that its buttons act on; an unfilled row's buttons stay silent.
    virtual bool is_filled() const { return true; }
    /// Prices a button from the price table; false for goods without a price.
    virtual bool refresh_cost(buy_btn* in_button, int in_goods_type);
    /// Prices a button; false without a button or for a negative cost.
    static bool refresh_cost_internal(buy_btn* in_button, int in_pay_type, double in_cost);

    /// Another offer of the same kind, for `set_data`.
    void set_shown_index(int in_index) { offer_.index = in_index; }
    /// Forgets the row that showed it, then what the sprite holds.
    void on_dispose() override {
        owner_.reset();
        engine::sprite::on_dispose();
    }

    engine::weak<shop_row> owner_;
    const engine::texture_atlas* atlas_;

private:
    engine::callback<> clicks_unless_dragged(engine::callback<> in_on_click);

    offer offer_;
};

/// Contents that their row fills through their own `set_info` once they stand in it, and that take another offer of
/// their kind in place the same way: only what shows the offer changes.
template <class Contents> class filled_by_row final : public Contents {
public:
    using Contents::Contents;

private:
    bool is_filled_by_row() const override { return true; }
    bool set_data(int in_index) override {
        this->set_shown_index(in_index);
        this->set_info(in_index);
        return true;
    }
};

/// For contents that keep no title and description.
struct no_text_fields {};

/// What most rows keep next: their title and description.
struct row_text_fields {
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
};

/// Contents that keep `Fields` after what every row of `Base` keeps; with the default, a title and a description,
/// which `init_face` and `init_texts` make.
template <class Fields = row_text_fields, class Base = row_contents>
class row_contents_of : public Base, protected Fields {
public:
    using Base::Base;

protected:
    using ground = row_contents::ground;
    using text_face = row_contents::text_face;

    engine::rect init_face(std::string_view in_frame, std::string_view in_title, std::string_view in_desc,
                           theme::color in_color, double in_height = ROW_HEIGHT,
                           theme::color in_desc_color = theme::LIGHT_MUTED, ground in_ground = ground::picture_frame) {
        return this->row_contents::init_face(this->txt_name_, this->txt_desc_, in_frame, in_title, in_desc, in_color,
                                             in_height, in_desc_color, in_ground);
    }
    engine::rect init_texts(double in_left, std::string_view in_title, std::string_view in_desc, theme::color in_color,
                            double in_height, theme::color in_desc_color, std::optional<text_face> in_face = {}) {
        return this->row_contents::init_texts(this->txt_name_, this->txt_desc_, in_left, in_title, in_desc, in_color,
                                              in_height, in_desc_color, in_face);
    }
};

namespace equipment::list::contents {

/// The base of the equipment tab's rows: its picks, and the random offer, slot and offline rows.
class contents_abstract : public row_contents {
public:
    using row_contents::row_contents;
};

/// A row of the equipment tab that keeps `Fields` after its owner, in its own order.
template <class Fields = row_text_fields> using contents_abstract_of = row_contents_of<Fields, contents_abstract>;

} // namespace equipment::list::contents

/// Makes the contents of an offer of the tabs whose rows take their offer as it stands; null for a kind that has none.
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer);

/// The same for the equipment rows that no list places: the random offer, the slot row and the offline row.
bool is_dormant_kind(int in_kind);
engine::ref<row_contents> make_dormant_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                                const offer& in_offer);
/// The slot row's goods for an equipment type: one more slot of its random shop (-1 when it has seven or there is no
/// such shop), or the shop's renewal at once.
int slot_add_goods(int in_equipment_type);
int slot_reset_goods(int in_equipment_type);
/// What the slot row does on a yes: works the goods out again and pays for them, and the shop gets what was bought
/// in the same turn. The spending's result, `enums::BUY_OK` when done.
int buy_slot_goods(int in_equipment_type, bool in_is_add);

/// One row of a shop list, as its list and its contents ask of it.
class shop_row : public row_layer {
public:
    /// After a pick, brings a pick row up to date in place; false for the other rows.
    virtual bool refresh_pick() = 0;
    /// Hands the time left of the random shop to its offer; false for other contents.
    virtual bool set_random_equipment_remain_time(std::string_view) { return false; }
    using row_layer::enable_click_list;
};

/// A row that shows the offer its record names. During a strong fling it shows what it last built, and the list
/// redraws it afterwards.
class offer_row : public shop_row {
public:
    explicit offer_row(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Keeps what it shows, untouched, while its offer stays the same.
    void refresh() override;
    /// It shows no pick.
    bool refresh_pick() override { return false; }
    bool set_random_equipment_remain_time(std::string_view in_text) override {
        return contents_ && contents_->set_remain_time(in_text);
    }

protected:
    /// What the row's record offers.
    virtual offer wanted() const = 0;
    /// Whether its last build made contents; a kind without any leaves the row empty.
    bool has_contents() const { return static_cast<bool>(contents_); }

private:
    void on_click() override {}
    void remake();

    const engine::texture_atlas* atlas_;
    engine::ref<engine::image> img_bg_;
    /// The gold packs' second frame, over the first.
    engine::ref<engine::image> img_layer_;
    /// The frame `img_bg_` draws, or empty.
    std::string_view bg_frame_;
    engine::ref<row_contents> contents_;
};

/// A list's own record is an offer already.
inline offer to_offer(const offer& in_offer) { return in_offer; }
/// A bare item type needs nothing more.
inline offer to_offer(int in_item_type) { return {in_item_type}; }

/// A row of a list whose records are `Record`s, each naming its offer through `to_offer`.
template <class Record> class shop_row_of : public list_row<Record, offer_row> {
public:
    using list_row<Record, offer_row>::list_row;

private:
    offer wanted() const override { return to_offer(this->info()); }
};

/// A list of the shop: the rows of one sub-tab at a time, each list by the rules of its tab.
class shop_list : public list_view_base {
public:
    /// Builds the rows of a sub-tab, from the top or where the list stood, by the list's own `make`.
    virtual bool make_sub_tab(const engine::texture_atlas* in_atlas, int in_sub_tab, bool in_keep_place) = 0;
    /// After a pick, the pick rows in view bring themselves up to date; false for an empty list.
    bool refresh_pick();
    /// Hands the time left of the random shop to the rows in view; false for an empty list.
    bool set_random_equipment_remain_time(std::string_view in_text);

protected:
    using list_view_base::list_view_base;
    /// The sub-tab whose rows it shows; -1 before the first.
    int shown_sub_tab() const { return shown_sub_tab_; }
    virtual bool is_empty() const = 0;

    int shown_sub_tab_ = -1;

private:
    friend struct shop_part_probe;
};

/// A list of the shop whose rows take `Record`s, which a function gives for each sub-tab.
template <class Record> class shop_list_of : public list_view<Record, shop_list> {
public:
    using offers_of = std::vector<Record> (*)(int in_sub_tab);

    shop_list_of(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
                 offers_of in_offers, engine::container* in_parent = nullptr)
        : list_view<Record, shop_list>(in_area, in_layout, std::move(in_make_row), in_parent), offers_(in_offers) {}

protected:
    /// Fills the list with the sub-tab's rows, made with the shop's atlas; false when there are none.
    bool make_rows(const engine::texture_atlas* in_atlas, int in_sub_tab, bool in_keep_place) {
        this->shown_sub_tab_ = in_sub_tab;
        this->make_list(offers_(in_sub_tab), in_keep_place, in_atlas);
        return !this->records().empty();
    }
    /// The same, with the rows asked for only once the list has been emptied.
    bool make_rows_gathered(const engine::texture_atlas* in_atlas, int in_sub_tab, bool in_keep_place) {
        this->shown_sub_tab_ = in_sub_tab;
        this->make_list_gathered([this, in_sub_tab] { return offers_(in_sub_tab); }, in_keep_place, in_atlas);
        return !this->records().empty();
    }

private:
    bool is_empty() const override { return this->records().empty(); }

    offers_of offers_;
};

/// Adds a list of the shop with rows of one class; it measures where it takes its drags where it now stands.
template <class List, class Row>
shop_list* add_shop_list(engine::container* in_parent, const engine::rect& in_area, const list_layout& in_layout,
                         const engine::texture_atlas* in_atlas) {
    const auto make_row = [in_atlas]() -> engine::ref<row_layer> { return engine::make<Row>(in_atlas); };
    shop_list* const made = in_parent->add_child(engine::make<List>(in_area, in_layout, make_row).get());
    made->refresh_scroll_rect();
    return made;
}

/// The same list made in place: it joins its parent before its scrolling is made, and so is measured where it stands.
template <class List, class Row>
shop_list* add_shop_list_in_place(engine::container* in_parent, const engine::rect& in_area,
                                  const list_layout& in_layout, const engine::texture_atlas* in_atlas) {
    const auto make_row = [in_atlas]() -> engine::ref<row_layer> { return engine::make<Row>(in_atlas); };
    return engine::make<List>(in_area, in_layout, make_row, in_parent).get();
}

/// A list of the shop that makes each sub-tab by its own `make(atlas, sub_tab)`.
template <class List, class Record> class sub_tab_made_list : public shop_list_of<Record> {
public:
    using shop_list_of<Record>::shop_list_of;

    bool make_sub_tab(const engine::texture_atlas* in_atlas, int in_sub_tab, bool) override {
        return static_cast<List*>(this)->make(in_atlas, in_sub_tab);
    }
};

/// A list that shows the rows that a function gives for each sub-tab.
template <shop_list_of<offer>::offers_of Offers> class offer_list : public shop_list_of<offer> {
public:
    offer_list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row)
        : shop_list_of(in_area, in_layout, std::move(in_make_row), Offers) {}

    /// Always true.
    bool make_sub_tab(const engine::texture_atlas* in_atlas, int in_sub_tab, bool in_keep_place) override {
        make_rows(in_atlas, in_sub_tab, in_keep_place);
        return true;
    }
};

} // namespace packbound::contents::shop
