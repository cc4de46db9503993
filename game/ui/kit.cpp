/*
 * Makes the stretchable pictures, buttons, gauges, texts and ribbons that screens are put together
 * from, and cuts boxes into strips to place them in. Constant tables pair a frame name with its
 * stretching grid and rim; the texture found for a frame goes through `add_part`, which makes a
 * `part` of the box's size. A `part` keeps its grid and size and lays its nine pieces out again
 * whenever its size or picture changes. Buttons use a part as their up state, and gauges stack a
 * back, a fill and a text.
 */
#include "game/ui/kit.h"

#include <algorithm>

#include "engine/runtime/log.h"
#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/image_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound::kit {
namespace {

/// A frame of content/art/common.art and the part of it that stretches.
struct stretched {
    const char* frame;
    engine::rect grid;
    // As drawn there: the panel's wood, the ribbon's folded ends, the thin edge of the others.
    kit::rim rim{2, 2, 2, 2};
};

// Indexed by the value of `surface`, so the rows must keep the order of that enum. A row that
// leaves the rim out gets 2 on each side, while an explicit `{}` means no rim at all.
constexpr stretched SURFACES[] = {
    {"kit/panel", {44, 44, 40, 228}, {16, 16, 16, 24}},
    {"kit/paper", {20, 20, 24, 56}},
    {"kit/well", {18, 18, 12, 12}, {}},
    {"kit/inset", {24, 24, 16, 112}},
    {"kit/pill", {28, 27, 8, 2}},
    {"kit/slot_empty", {18, 18, 28, 28}},
    {"kit/highlight", {24, 24, 16, 16}},
};
// A frame name ending in an underscore is only a prefix: `tinted` completes it with a colour, so
// gold gives "kit/button_gold". All colours of one part share this grid and rim.
constexpr stretched BUTTON{"kit/button_", {28, 38, 16, 2}};
constexpr stretched SLOT{"kit/slot_", {18, 18, 76, 76}};
constexpr stretched RIBBON{"kit/ribbon", {80, 40, 16, 1}, {44, 2, 44, 11}};
constexpr stretched GAUGE_BACK{"kit/gauge_back", {18, 17, 12, 2}};
constexpr stretched GAUGE{"kit/gauge_", {15, 14, 12, 2}};
// Indexed by the value of `hue`, so a colour added to the enum needs its name here at the same
// position.
constexpr const char* HUE_NAMES[] = {"green", "gold", "red", "slate", "blue", "violet"};

constexpr double GAUGE_RIM = 3;
constexpr double RIBBON_TAIL = 60;
constexpr double ICON_SHARE = 0.6;

engine::texture* tinted(const stretched& in_part, hue in_hue) {
    return common_texture(std::string(in_part.frame) + HUE_NAMES[static_cast<int>(in_hue)]);
}

part* add_part(engine::container* in_parent, engine::texture* in_texture, const engine::rect& in_grid,
               const engine::rect& in_box, const kit::rim& in_rim = {}) {
    if (!in_texture) {
        engine::report_problem("a screen was built without one of its pictures");
        in_texture = engine::texture::from_color(in_grid.right(), in_grid.bottom(), theme::PAPER);
    }
    const engine::ref<part> made = engine::make<part>(in_texture, in_grid, in_rim);
    made->set_position(in_box.x, in_box.y);
    made->set_size(in_box.width, in_box.height);
    // Pictures let touches pass to what lies around them; `add_button` turns this back on for its
    // own picture.
    made->set_touchable(false);
    if (in_parent) in_parent->add_child(made.get());
    return made.get();
}

} // namespace

part::part(engine::texture* in_texture, const engine::rect& in_grid, const kit::rim& in_rim)
    : scale9_image(in_texture, in_grid), texture_(in_texture),
      grid_(in_grid), size_{in_texture->width(), in_texture->height()}, rim_(in_rim) {
    // The pieces just cut are the only children, in type order.
    const std::array<engine::rect, 9> regions = ui::util::nine_slice_regions(*in_texture, in_grid);
    auto child = children().begin();
    for (std::uint32_t type = 0; type < regions.size() && child != children().end(); ++type) {
        // An empty region has no child, so the iterator moves on only for regions that were cut.
        // With a grid that starts at x 0, types 0, 3 and 6 are skipped and the first child is type
        // 1.
        if (!regions[type].is_empty()) pieces_[type] = dynamic_cast<engine::image*>((child++)->get());
    }
}

void part::set_size(double in_width, double in_height) {
    size_ = {std::max(0.0, in_width), std::max(0.0, in_height)};
    if (!disposed()) lay_out();
}

void part::set_texture(engine::texture* in_texture) {
    if (!in_texture || disposed()) return;
    // The grid is kept, so the new picture must be drawn for the same one. The layout has to
    // follow the cutting, since the scales depend on the size of each new piece.
    texture_ = in_texture;
    ui::util::cut_nine_slice(this, in_texture, grid_, pieces_);
    lay_out();
}

// The columns and rows come from the grid rather than from the corner pieces, so that a grid without a left column
// (or a top row) still puts the bottom row (or the right column) at the far edge.
void part::lay_out() {
    const double scale = corner_scale();
    const engine::point far{texture_->width() - grid_.right(), texture_->height() - grid_.bottom()};
    // The four numbers are the edges of the three columns. For a texture 72 wide with 28 at each
    // side, a width of 200 gives 0, 28, 172 and 200; a width of 28 halves the corners and gives 0,
    // 14, 14 and 28, leaving the middle no width.
    const std::array<double, 4> columns{0, grid_.x * scale, size_.x - far.x * scale, size_.x};
    const std::array<double, 4> rows{0, grid_.y * scale, size_.y - far.y * scale, size_.y};
    for (const auto& [type, img] : pieces_) {
        if (!img) continue;
        // Types run row by row from the top left, so type 5 is the right column of the middle row.
        const unsigned column = type % 3;
        const unsigned row = type / 3;
        img->set_position(columns[column], rows[row]);
        img->set_scale((columns[column + 1] - columns[column]) / img->get_texture()->width(),
                       (rows[row + 1] - rows[row]) / img->get_texture()->height());
    }
}

double part::corner_scale() const {
    // What the grid leaves over is the width of the left and right columns together, which do not
    // stretch.
    const double across = texture_->width() - grid_.width;
    const double down = texture_->height() - grid_.height;
    const auto room = [](double in_size, double in_corners) {
        // The strict comparison also covers a picture without corners on this axis: a size is
        // never negative, so it is not below 0 and nothing is divided by 0.
        return in_size < in_corners ? in_size / in_corners : 1.0;
    };
    // One scale serves both axes, so that the corners keep their proportions when only one side is
    // too short.
    return std::min(room(size_.x, across), room(size_.y, down));
}

void part::set_color(std::uint32_t in_color) {
    // Goes through the children rather than `pieces_`, so an image added to the part later is
    // tinted as well.
    for (const auto& child : children()) {
        if (auto* const piece = dynamic_cast<engine::image*>(child.get())) piece->set_color(in_color);
    }
}

std::optional<engine::rect> part::room() const {
    const double across = rim_.left + rim_.right;
    const double down = rim_.top + rim_.bottom;
    // Below the size of its corners the part shrinks as a whole, and so does its rim.
    const double shrink = std::min(size_.x < across ? size_.x / across : 1.0, size_.y < down ? size_.y / down : 1.0);
    // The kit's panel, with rims of 16, 16, 16 and 24, has at 300 by 200 a room at 16, 16 that is
    // 268 by 160.
    return engine::rect{rim_.left * shrink, rim_.top * shrink, std::max(0.0, size_.x - across * shrink),
                        std::max(0.0, size_.y - down * shrink)};
}

/// The click comes only when the screen that holds the button still takes a press; its own guard then decides.
engine::callback<> with_click(engine::display_object* in_button, engine::callback<> in_callback) {
    return {in_button, [in_button, in_callback] {
                // Asked before the callback runs, since the callback may close the screen. The
                // callback is called whether or not the sound was played.
                if (ui::popup::vexel::takes_clicks(in_button)) play_click();
                in_callback();
            }};
}

face button_face(hue in_hue) { return {tinted(BUTTON, in_hue), BUTTON.grid, BUTTON.rim}; }

// The cast is unchecked: the button must have been made with a `part` as its up state, as
// `add_button` does.
void button::set_hue(hue in_hue) { static_cast<part*>(upState())->set_texture(tinted(BUTTON, in_hue)); }

engine::text_field* button::caption() const {
    for (const auto& child : contents()->children()) {
        if (auto* const text = dynamic_cast<engine::text_field*>(child.get())) return text;
    }
    return nullptr;
}

void button::set_icon(engine::texture* in_texture) {
    // The old icon goes first and the caption's face is worked out afresh from the whole button,
    // so repeated calls do not narrow the caption further, and null gives it its full width back.
    icon_ = kit::clear(icon_);
    engine::rect face = kit::caption_face(upState()->width(), upState()->height());
    if (in_texture) {
        const double size = face.height * ICON_SHARE;
        take_left(face, theme::GRID, 0);
        // `take_left` also shortens `face`, so the caption below starts after the margin and the
        // icon. A face 50 high gives an icon box of 30 by 30.
        icon_ = add_icon(contents(), centered(take_left(face, size, 0), size, size), in_texture);
    }
    caption()->set_x(face.x);
    caption()->set_width(face.width);
}

void button::show_picture(engine::button_state in_state) {
    scale9_btn::show_picture(in_state);
    const bool is_gray = is_gray_when_disabled && in_state == engine::button_state::disabled;
    // Set on each change of state, so the colours return as soon as the button leaves the disabled
    // state.
    contents()->set_filter(is_gray ? std::optional(engine::GRAY_FILTER) : std::nullopt);
    mAlphaWhenDisabled = is_gray_when_disabled ? 0.6 : 1;
}

gauge::gauge(const engine::rect& in_box, hue in_hue)
    : gauge(in_box, {common_texture(GAUGE_BACK.frame), GAUGE_BACK.grid}, {tinted(GAUGE, in_hue), GAUGE.grid},
            GAUGE_RIM) {}

gauge::gauge(const engine::rect& in_box, const face& in_back, const face& in_fill, double in_rim) {
    const engine::rect whole{0, 0, in_box.width, in_box.height};
    set_position(in_box.x, in_box.y);
    set_touchable(false);
    add_part(this, in_back.texture, in_back.grid, whole);
    // In the gauge's own units, as is the mask later. A gauge of 200 by 30 with a rim of 3 has a
    // fill box at 3, 3 that is 194 by 24.
    fill_box_ = whole.grown(-in_rim);
    fill_ = add_part(this, in_fill.texture, in_fill.grid, fill_box_);
    // Added last, so that it is drawn over the back and the fill.
    text_ = add_text(this, centered(whole, whole.width, theme::SIZE_HEADING), "",
                     theme::LABEL.sized(theme::SIZE_CAPTION + 2));
}

void gauge::set_ratio(double in_ratio) {
    // Written so that a ratio that is not a number, such as 0 divided by 0, also ends up as 0.
    ratio_ = in_ratio > 0 ? std::min(in_ratio, 1.0) : 0;
    // A bar shorter than its round ends is cut rather than squeezed.
    const double length = fill_box_.width * ratio_;
    // With a fill box of 194 by 24, a ratio of 0.5 gives a bar 97 wide without a mask. A ratio of
    // 0.05 gives a length of 9.7: the bar stays 24 wide and the mask shows its first 9.7.
    fill_->set_width(std::max(length, fill_box_.height));
    fill_->set_mask(length < fill_box_.height ? std::optional(engine::rect{0, 0, length, fill_box_.height})
                                              : std::nullopt);
}

part* add_surface(engine::container* in_parent, surface in_surface, const engine::rect& in_box) {
    part* const made = add_face(in_parent, surface_face(in_surface), in_box);
    made->set_hollow(in_surface == surface::highlight);
    return made;
}

face surface_face(surface in_surface) {
    const stretched& part = SURFACES[static_cast<int>(in_surface)];
    return {common_texture(part.frame), part.grid, part.rim};
}

part* add_slot(engine::container* in_parent, hue in_hue, const engine::rect& in_box) {
    return add_part(in_parent, tinted(SLOT, in_hue), SLOT.grid, in_box, SLOT.rim);
}

// Only for a part cut with the slot's grid, because the part goes on using the grid it was made
// with.
void set_slot_hue(part* in_slot, hue in_hue) { in_slot->set_texture(tinted(SLOT, in_hue)); }

engine::text_field* add_text(engine::container* in_parent, const engine::rect& in_box, std::string_view in_text,
                             const theme::text_style& in_style, text_align_enum in_halign, text_align_enum in_valign) {
    engine::text_field* const text =
        ui_util::init_text(in_parent, in_box.x, in_box.y, in_box.width, in_box.height, in_style.size, in_style.fill,
                           in_style.is_title_font ? font_finder::title_font_vexel() : font_finder::string_font_vexel(),
                           in_halign, in_valign);
    text->set_outline(in_style.is_outlined ? std::optional(theme::INK) : std::nullopt);
    text->set_text(in_text);
    return text;
}

button* add_button(engine::container* in_parent, const engine::rect& in_box, hue in_hue, std::string_view in_text,
                   engine::callback<> in_callback, bool in_clicks) {
    return add_button(in_parent, in_box, button_face(in_hue), in_text, std::move(in_callback), in_clicks);
}

part* add_face(engine::container* in_parent, const face& in_face, const engine::rect& in_box) {
    return add_part(in_parent, in_face.texture, in_face.grid, in_box, in_face.rim);
}

button* add_button(engine::container* in_parent, const engine::rect& in_box, const face& in_face,
                   std::string_view in_text, engine::callback<> in_callback, bool in_clicks,
                   const theme::text_style& in_caption) {
    // Placed at 0, 0 because it lives inside the button; the button itself takes the position of
    // the box further down.
    part* const picture =
        add_part(nullptr, in_face.texture, in_face.grid, {0, 0, in_box.width, in_box.height}, in_face.rim);
    // The whole button takes the touch, its picture too.
    picture->set_touchable(true);
    button* const made = engine::make<button>(picture);
    // A scale of 1 keeps the size while pressed, so the filter alone shows the press.
    made->mScaleWhenDown = 1;
    made->mFilterWhenDown = ui_util::make_btn_down_filter();
    made->text_field(add_text(nullptr, kit::caption_face(in_box.width, in_box.height), in_text, in_caption));
    made->add_event_listener(engine::TRIGGERED,
                             in_clicks ? with_click(made, std::move(in_callback)) : std::move(in_callback));
    made->set_position(in_box.x, in_box.y);
    return in_parent->add_child(made);
}

engine::button* add_close_button(engine::container* in_parent, double in_center_x, double in_center_y,
                                 engine::callback<> in_callback, bool in_clicks) {
    return ui_util::init_btn(in_parent, common_atlas(), embed_image_common_name::btn_close, "",
                             in_clicks ? with_click(in_parent, std::move(in_callback)) : std::move(in_callback),
                             in_center_x - CLOSE_SIZE / 2, in_center_y - CLOSE_SIZE / 2, true);
}

engine::text_field* add_ribbon(engine::container* in_parent, double in_center_x, double in_center_y, double in_width,
                               std::string_view in_title) {
    return add_ribbon(in_parent, {common_texture(RIBBON.frame), RIBBON.grid, RIBBON.rim}, in_center_x, in_center_y,
                      in_width, in_title);
}

engine::text_field* add_ribbon(engine::container* in_parent, const face& in_face, double in_center_x,
                               double in_center_y, double in_width, std::string_view in_title) {
    constexpr double BAND_HEIGHT = 64;
    // A box without size serves as the point to centre on. Centre 400, 60 and width 500 give a box
    // at 150, 20 and a title at 210, 22 that is 380 wide, so a ribbon has to be wider than its two
    // tails, 120 together.
    const engine::rect box = centered({in_center_x, in_center_y, 0, 0}, in_width, RIBBON_HEIGHT);
    add_face(in_parent, in_face, box);
    return add_text(in_parent, {box.x + RIBBON_TAIL, box.y + 2, box.width - 2 * RIBBON_TAIL, BAND_HEIGHT}, in_title,
                    theme::TITLE);
}

gauge* add_gauge(engine::container* in_parent, const engine::rect& in_box, hue in_hue) {
    return in_parent->add_child(engine::make<gauge>(in_box, in_hue));
}

engine::image* add_icon(engine::container* in_parent, const engine::rect& in_box, engine::texture* in_texture) {
    engine::image* const icon = in_parent->add_child(engine::make<engine::image>(in_texture));
    icon->set_touchable(false);
    // Without a texture the bounds are empty and `fit` leaves the icon as it is, so call `fit`
    // again once a picture is set.
    fit(icon, in_box);
    return icon;
}

void fit(engine::display_object* in_obj, const engine::rect& in_box) {
    const engine::rect own = in_obj->local_bounds();
    if (own.is_empty()) return;
    // The smaller ratio wins, so the object touches the box on one axis and stays within it on the
    // other. A 100 by 50 picture in an 80 by 80 box at 0, 0 gets the scale 0.8 and lands at 0, 20.
    const double scale = std::min(in_box.width / own.width, in_box.height / own.height);
    in_obj->set_scale(scale);
    in_obj->set_position(in_box.center().x - own.center().x * scale, in_box.center().y - own.center().y * scale);
}

engine::rect take_top(engine::rect& out_box, double in_height, double in_gap) {
    // Taken before the box moves. From a box at 0, 0 of 200 by 300, a height of 64 and a gap of 8
    // leave a box at y 72 that is 228 high. Nothing is clamped, so cutting more than there is
    // makes the height negative.
    const engine::rect strip{out_box.x, out_box.y, out_box.width, in_height};
    out_box.y += in_height + in_gap;
    out_box.height -= in_height + in_gap;
    return strip;
}

engine::rect take_bottom(engine::rect& out_box, double in_height, double in_gap) {
    // Only the height changes, since the top stays: the same box gives a strip at y 236 and keeps
    // y 0 with a height of 228.
    const engine::rect strip{out_box.x, out_box.bottom() - in_height, out_box.width, in_height};
    out_box.height -= in_height + in_gap;
    return strip;
}

engine::rect take_left(engine::rect& out_box, double in_width, double in_gap) {
    // The strip is as tall as the box is now, so the order of cuts decides the corners: after a
    // `take_top` it starts below that strip.
    const engine::rect strip{out_box.x, out_box.y, in_width, out_box.height};
    out_box.x += in_width + in_gap;
    out_box.width -= in_width + in_gap;
    return strip;
}

engine::rect take_right(engine::rect& out_box, double in_width, double in_gap) {
    // The right edge is read before the width shrinks; `x` stays, as the box only loses room at
    // its far side.
    const engine::rect strip{out_box.right() - in_width, out_box.y, in_width, out_box.height};
    out_box.width -= in_width + in_gap;
    return strip;
}

} // namespace packbound::kit
