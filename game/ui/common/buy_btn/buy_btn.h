#pragma once

#include <optional>
#include <string>

#include "game/ui/common/buy_btn/buy_btn_fwd.h"
#include "game/ui/kit.h"

namespace packbound {
namespace ui::common::buy_btn {

/// The size of the price pictures, for which the places of the buttons' icons and texts are made.
inline constexpr double OFFER_WIDTH = 144;
inline constexpr double OFFER_HEIGHT = 136;

/// A button's face from a picture drawn at its own size, so nothing of it stretches; empty without a picture.
kit::face face_of(engine::texture* in_texture);

/// What the price, free and take buttons share: a widget whose button stands at its (0, 0) at the picture's own size,
/// and whose icon and texts keep their places and sizes, counted from its top left, so each screen gives its button a
/// picture of the size they are made for. The texts and icons lie on the widget beside the button and above it, so
/// that the button alone darkens while pressed; they take no touch. The screen places the widget. A press makes no
/// sound: the screen that places one plays it where it acts.
class offer_btn : public engine::sprite {
public:
    virtual void show() { set_visible(true); }
    virtual void hide() { set_visible(false); }
};

/// The button of a price or free button, darkening while pressed and silent. Given no picture or no callback it makes
/// none: what the widget shows still stands, but nothing of it answers a touch.
kit::button* add_face_button(engine::container* in_parent, engine::texture* in_texture, engine::callback<> in_callback);

/// Where a price's icon and cost stand on its button, from its top left.
struct price_place {
    engine::rect icon;
    engine::rect text;
    double size;
};

/// A line above the price, empty at first, in the line's place on the button; in the title font unless told otherwise.
engine::text_field* add_price_line(engine::container* in_button, theme::color in_color, bool in_is_title_font = true);
/// Icon and cost side by side under that line; none for an unknown pay type.
std::optional<price_place> place_under_line(int in_pay_type);

/// A button that shows a price in gold, ruby or keys. It fades while disabled.
class buy_btn : public offer_btn {
public:
    buy_btn(engine::texture* in_texture, engine::callback<> in_callback);

protected:
    /// Makes the button, then the texts.
    virtual void init(engine::texture* in_texture);
    virtual void init_text();

public:
    /// `in_pay_type` is one of shop_enum::PAY_TYPE_*. False for a negative cost, which changes nothing.
    virtual bool set_info(int in_pay_type, double in_cost);

protected:
    /// The cost's place for gold and ruby.
    virtual void set_text_type_normal();
    virtual void set_text_rect(double in_x, double in_y, double in_width, double in_height, double in_size);
    virtual void set_cost_img_pos_ruby();
    virtual void set_cost_img_pos_gold();
    virtual void set_cost_img_pos_key();
    /// Also shows the icon; false while there is none.
    virtual bool set_cost_img_rect(double in_x, double in_y, double in_width, double in_height);
    virtual void init_img_cost_type(engine::texture* in_texture);

public:
    void show() override { offer_btn::show(); }
    void hide() override { offer_btn::hide(); }

protected:
    using offer_btn::set_alpha;
    virtual void set_alpha(engine::display_object* in_obj, double in_alpha);
    /// Lets the button, the icon and the cost go.
    void on_dispose() override;

public:
    /// Does nothing without a button.
    virtual void enabled(bool in_enabled);

protected:
    engine::ref<kit::button> btn_;
    /// Made by the first `set_info` with a known pay type, re-textured by the later ones.
    engine::ref<engine::image> img_cost_type_;
    engine::ref<engine::text_field> txt_cost_;

private:
    /// What a press calls.
    engine::callback<> callback_;

public:
    static constexpr double ALPHA_WHEN_DISABLED = 0.3;

private:
    void made() override { init(texture_); }

    /// Held until the widget is made.
    engine::texture* texture_ = nullptr;
};

/// A price button with a line above the price for a remaining time.
class buy_cooltime_btn : public buy_btn {
public:
    buy_cooltime_btn(engine::texture* in_texture, engine::callback<> in_callback);

    /// The price; an empty time hides the line and keeps the plain places, any other puts icon and cost side by side
    /// below it. False for a negative cost, which changes nothing.
    bool set_info2(int in_pay_type, double in_cost, std::string_view in_time);

protected:
    void init_text() override;

    engine::ref<engine::text_field> txt_time_;
};

/// A button for a free pick, which tells how many pick cards the player holds.
class free_btn : public offer_btn {
public:
    free_btn(engine::texture* in_texture, engine::callback<> in_callback);

    /// False for a count below 1, which shows as 0.
    bool set_info(int in_count);

protected:
    /// Lets the button and the lines go.
    void on_dispose() override;

private:
    engine::ref<kit::button> btn_;
    engine::ref<engine::text_field> txt_count_;
    engine::ref<engine::text_field> txt_free_;
};

/// A button that hands something over for nothing, unless it is locked. It is a text button from the picture, which
/// bounces when pressed.
class take_btn : public offer_btn {
public:
    take_btn(engine::texture* in_texture, engine::callback<> in_callback);

    /// True. Without a button it changes nothing.
    bool set_info(bool in_is_locked);

private:
    engine::ref<text_button> btn_take_;
    engine::ref<engine::image> img_lock_;
};

} // namespace ui::common::buy_btn

using ui::common::buy_btn::OFFER_HEIGHT;
using ui::common::buy_btn::OFFER_WIDTH;

} // namespace packbound
