#pragma once

#include <string>

#include "game/ui/kit.h"

namespace packbound {

/// What the price, free and take buttons share: a button on a face, placed at a box. A press makes no sound: the
/// screen that places one plays it where it acts. On a squarish button the icon and the texts keep their places and
/// sizes, counted from the button's top left, whatever its size; a wide one reads from left to right.
class offer_btn : public engine::sprite {
public:
    /// The size of the squarish button of a shop's row, for which those places are made.
    static constexpr double WIDTH = 144;
    static constexpr double HEIGHT = 136;

    offer_btn(const engine::rect& in_box, engine::callback<> in_callback, kit::hue in_hue);
    /// On a face of a screen's own atlas.
    offer_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face);

    bool enabled() const { return btn_->enabled(); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    bool is_wide() const { return face_.width > face_.height * 1.6; }

    engine::ref<kit::button> btn_;
    engine::rect face_;
};

/// A button that shows a price in gold, ruby or keys. It fades while disabled.
class buy_btn : public offer_btn {
public:
    buy_btn(const engine::rect& in_box, engine::callback<> in_callback, kit::hue in_hue = kit::hue::green);
    buy_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face);

    /// `in_pay_type` is one of shop_enum::PAY_TYPE_*. False for a negative cost, which changes nothing.
    bool set_info(int in_pay_type, double in_cost) { return set_info2(in_pay_type, in_cost, {}); }
    /// The same below a line such as a remaining time; an empty one takes no room.
    bool set_info2(int in_pay_type, double in_cost, std::string_view in_time);
    /// The currency's icon beside a text of its own in place of an amount, as for a price told later.
    bool set_info_text(int in_pay_type, std::string_view in_amount, std::string_view in_line);
    void set_enabled(bool in_enabled);
    /// The colour of that line from the next `set_info2` on.
    void set_desc_color(theme::color in_color) { desc_color_ = in_color; }
    /// The sizes of that line and of the amount from the next `set_info2` on, for a screen that fixes its own.
    void set_text_sizes(double in_line_size, double in_cost_size) {
        line_size_ = in_line_size;
        cost_size_ = in_cost_size;
    }
    /// A picture of what the price pays for, before the price, from the next `set_info2` on.
    void set_lead_icon(engine::texture* in_texture) { lead_icon_ = in_texture; }

private:
    void draw(int in_pay_type, std::string_view in_amount, std::string_view in_line);

    engine::ref<engine::sprite> price_;
    std::optional<theme::color> desc_color_;
    std::optional<double> line_size_;
    std::optional<double> cost_size_;
    engine::texture* lead_icon_ = nullptr;
};

using buy_cooltime_btn = buy_btn;

/// A button for a free pick, which tells how many pick cards the player holds.
class free_btn : public offer_btn {
public:
    free_btn(const engine::rect& in_box, engine::callback<> in_callback);
    /// On a face of a screen's own atlas.
    free_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face);

    /// False for a count below 1, which shows as 0.
    bool set_info(int in_count);

private:
    engine::ref<engine::text_field> txt_count_;
};

/// A button that hands something over for nothing, unless it is locked.
class take_btn : public offer_btn {
public:
    take_btn(const engine::rect& in_box, engine::callback<> in_callback);
    take_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face);

    void set_info(bool in_is_locked);

private:
    engine::ref<engine::image> img_lock_;
};

} // namespace packbound
