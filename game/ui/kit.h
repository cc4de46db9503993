#pragma once

#include <string>
#include <vector>

#include "game/ui/theme.h"
#include "game/ui/util/vexel/util.h"

/// The ready-drawn parts of a screen, at any size. They come from the "common" atlas, so a screen made of them needs no
/// atlas of its own. Each function takes the parent first and a box in the parent's units.
namespace packbound::kit {

/// Green confirms, gold is selected, red closes or warns, slate is neutral.
enum class hue { green, gold, red, slate, blue, violet };

enum class surface {
    panel,      ///< paper in a wooden frame
    paper,      ///< a light card, such as a list row
    well,       ///< darker paper, behind lists and figures on a panel
    inset,      ///< night blue, for light text and showcases
    pill,       ///< a dark capsule behind an amount
    slot_empty, ///< a free place in a well
    highlight,  ///< a gold frame around what is selected
};

/// How far in from each side a part's drawn rim reaches, in the picture's units; what it holds belongs inside.
struct rim {
    double left = 0, top = 0, right = 0, bottom = 0;
};

/// A stretched picture of the kit. Below the size of its corners it shrinks as a whole, corners and rim with it, and
/// never goes under 0; it tells the room inside its rim, and takes another picture or a tint.
class part : public scale9_image {
public:
    part(engine::texture* in_texture, const engine::rect& in_grid, const kit::rim& in_rim = {});

    void set_width(double in_width) override { set_size(in_width, size_.y); }
    void set_height(double in_height) override { set_size(size_.x, in_height); }
    void set_size(double in_width, double in_height);
    /// Another picture with the same grid, at the present size.
    void set_texture(engine::texture* in_texture);
    engine::texture* texture() const { return texture_.get(); }
    void set_color(std::uint32_t in_color);
    /// For a frame that is drawn only around its room.
    void set_hollow(bool in_hollow) { hollow_ = in_hollow; }
    bool is_hollow() const override { return hollow_; }
    /// Inside its rim.
    std::optional<engine::rect> room() const override;

private:
    /// Below 1 while the size is under that of the corners.
    double corner_scale() const;
    /// Places and stretches the pieces for the present size, the corners shrunk by the corner scale.
    void lay_out();

    engine::ref<engine::texture> texture_;
    engine::rect grid_;
    engine::point size_;
    /// The pieces of the picture, as cut when it was made.
    ui::util::nine_pieces pieces_;
    kit::rim rim_;
    bool hollow_ = false;
};

/// A stretchable picture, often of a screen's own atlas, and the part of it that stretches.
struct face {
    engine::texture* texture = nullptr;
    engine::rect grid;
    /// Where texts and pictures on it belong, as its rim leaves them room.
    kit::rim rim;
};

/// The kit's own button of that colour.
face button_face(hue in_hue);

/// A glossy button with a caption. It clicks, darkens while pressed and turns grey while disabled.
class button : public scale9_btn {
public:
    using scale9_btn::scale9_btn;

    bool is_gray_when_disabled = true;

    void set_hue(hue in_hue);
    /// Puts a picture before the caption, such as the currency of a price; null takes it away.
    void set_icon(engine::texture* in_texture);
    /// The caption, for a screen that sets its size, colour or outline.
    engine::text_field* caption() const;

protected:
    void show_picture(engine::button_state in_state) override;

private:
    engine::weak<engine::image> icon_;
};

/// A bar that is filled from the left.
class gauge : public engine::sprite {
public:
    gauge(const engine::rect& in_box, hue in_hue);
    /// Drawn from a screen's own pictures; the fill lies `in_rim` inside the back.
    gauge(const engine::rect& in_box, const face& in_back, const face& in_fill, double in_rim);

    double ratio() const { return ratio_; }
    void set_ratio(double in_ratio);
    /// A text over the middle, such as "3 / 10".
    void set_text(std::string_view in_text) { text_->set_text(in_text); }

private:
    engine::ref<part> fill_;
    engine::ref<engine::text_field> text_;
    engine::rect fill_box_;
    double ratio_ = 1;
};

inline constexpr double BUTTON_HEIGHT = 80;
inline constexpr double TAB_HEIGHT = 64;
inline constexpr double RIBBON_HEIGHT = 80;
inline constexpr double CLOSE_SIZE = 72;

part* add_surface(engine::container* in_parent, surface in_surface, const engine::rect& in_box);
face surface_face(surface in_surface);
/// The coloured frame behind an item's picture.
part* add_slot(engine::container* in_parent, hue in_hue, const engine::rect& in_box);
/// Changes the colour of a slot made by `add_slot`.
void set_slot_hue(part* in_slot, hue in_hue);

/// A text that wraps and is set at the style's size, smaller only where it does not fit its box, as every
/// text field of the game is (`ui_util::init_text`); centred unless told otherwise.
engine::text_field* add_text(engine::container* in_parent, const engine::rect& in_box, std::string_view in_text,
                             const theme::text_style& in_style = theme::BODY,
                             text_align_enum in_halign = text_align_enum::CENTER,
                             text_align_enum in_valign = text_align_enum::CENTER);

/// A button that clicks when it acts, unless told not to as a few of the game's buttons are.
button* add_button(engine::container* in_parent, const engine::rect& in_box, hue in_hue, std::string_view in_text,
                   engine::callback<> in_callback, bool in_clicks = true);
/// The same on a face of a screen's own atlas, its caption in the given style.
button* add_button(engine::container* in_parent, const engine::rect& in_box, const face& in_face,
                   std::string_view in_text, engine::callback<> in_callback, bool in_clicks = true,
                   const theme::text_style& in_caption = theme::BUTTON);
/// A stretched picture of a screen's own atlas, such as a row's ground.
part* add_face(engine::container* in_parent, const face& in_face, const engine::rect& in_box);
/// A press that plays the button click first, while the screen that holds the button still takes presses.
engine::callback<> with_click(engine::display_object* in_button, engine::callback<> in_callback);
/// The red close button, centred on a point; some screens close without the click.
engine::button* add_close_button(engine::container* in_parent, double in_center_x, double in_center_y,
                                 engine::callback<> in_callback, bool in_clicks = true);
/// A ribbon with a title, centred on a point. Answers the title, for changing it.
engine::text_field* add_ribbon(engine::container* in_parent, double in_center_x, double in_center_y, double in_width,
                               std::string_view in_title);
/// The same on a face of a screen's own atlas, drawn as the kit's is: its band 64 high, its ends 60 wide.
engine::text_field* add_ribbon(engine::container* in_parent, const face& in_face, double in_center_x,
                               double in_center_y, double in_width, std::string_view in_title);
gauge* add_gauge(engine::container* in_parent, const engine::rect& in_box, hue in_hue = hue::green);

/// A picture, as large as fits the box and centred in it. It may start without a texture.
engine::image* add_icon(engine::container* in_parent, const engine::rect& in_box, engine::texture* in_texture);
/// Scales an object, keeping its proportions, to be as large as fits the box, and centres it there.
void fit(engine::display_object* in_obj, const engine::rect& in_box);

/// One of `in_count` equal columns, or rows, of a box.
constexpr engine::rect column(const engine::rect& in_box, int in_index, int in_count, double in_gap = theme::GAP) {
    const double width = (in_box.width - in_gap * (in_count - 1)) / in_count;
    return {in_box.x + in_index * (width + in_gap), in_box.y, width, in_box.height};
}
constexpr engine::rect row(const engine::rect& in_box, int in_index, int in_count, double in_gap = theme::GAP) {
    const double height = (in_box.height - in_gap * (in_count - 1)) / in_count;
    return {in_box.x, in_box.y + in_index * (height + in_gap), in_box.width, height};
}

/// Cuts a strip, and a gap, off one side of a box and answers the strip: a layout is a few of these in a row.
engine::rect take_top(engine::rect& out_box, double in_height, double in_gap = theme::GAP);
engine::rect take_bottom(engine::rect& out_box, double in_height, double in_gap = theme::GAP);
engine::rect take_left(engine::rect& out_box, double in_width, double in_gap = theme::GAP);
engine::rect take_right(engine::rect& out_box, double in_width, double in_gap = theme::GAP);
/// A box of that size in the middle of another.
constexpr engine::rect centered(const engine::rect& in_box, double in_width, double in_height) {
    return {in_box.x + (in_box.width - in_width) / 2, in_box.y + (in_box.height - in_height) / 2, in_width, in_height};
}

} // namespace packbound::kit
