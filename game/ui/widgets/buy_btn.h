#pragma once

#include <string>

#include "game/ui/kit.h"

namespace packbound {

/// What the price, free and take buttons share: a button on a face, placed at a box. A press makes no sound: the
/// screen that places one plays it where it acts. The icon and the texts keep their places and sizes, counted from the
/// button's top left, so each screen gives its button a picture of the size they are made for.
class offer_btn : public engine::sprite {
public:
    /// The size of the price pictures, for which those places are made.
    static constexpr double WIDTH = 144;
    static constexpr double HEIGHT = 136;

    /// On the shared price picture.
    explicit offer_btn(engine::point in_at, engine::callback<> in_callback);
    /// On a face of a screen's own atlas.
    offer_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face);

    /// The box of a button at `in_at` that wears `in_face` at its own size, or the price pictures' size without one.
    static engine::rect box_at(engine::point in_at, const engine::texture* in_face);
    /// A screen's own price picture, unstretched, or the shared one when its atlas lacks it.
    static kit::face face_of(engine::texture* in_face);

    bool enabled() const { return btn_->enabled(); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    engine::ref<kit::button> btn_;
};

/// A button that shows a price in gold, ruby or keys. It fades while disabled.
class buy_btn : public offer_btn {
public:
    buy_btn(engine::point in_at, engine::callback<> in_callback);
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

private:
    void draw(int in_pay_type, std::string_view in_amount, std::string_view in_line);

    engine::ref<engine::sprite> price_;
    std::optional<theme::color> desc_color_;
};

using buy_cooltime_btn = buy_btn;

/// A button for a free pick, which tells how many pick cards the player holds.
class free_btn : public offer_btn {
public:
    free_btn(engine::point in_at, engine::callback<> in_callback);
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
    take_btn(engine::point in_at, engine::callback<> in_callback);
    take_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face);

    /// True.
    bool set_info(bool in_is_locked);

private:
    engine::ref<engine::image> img_lock_;
};

} // namespace packbound
