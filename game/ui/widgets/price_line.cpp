/*
 * Centres an icon and an amount as one group by measuring the written text and sharing out the
 * room left over. A price_line owns both nodes and hands them to the set_price for images; the
 * other set_price does the same for nodes built elsewhere, with a user_pic as the icon. Both write
 * the text before they measure it, so the group is laid out anew on each call with an icon.
 */
#include "game/ui/widgets/price_line.h"

#include <algorithm>
#include <cmath>

#include "game/ui/user_pic/user_pic.h"

namespace packbound {

namespace {

/// Keeps a measured amount clear of its box's edges.
constexpr double TEXT_SLACK = 4;

} // namespace

// Makes the two nodes that set writes to, so it has to run first. The icon stays hidden until a
// texture comes.
void price_line::init() {
    set_touchable(false);
    set_position(box_.x, box_.y);
    img_ = kit::add_icon(this, {0, 0, icon_size_, icon_size_}, nullptr);
    img_->set_visible(false);
    txt_ = kit::add_text(this, {0, 0, box_.width, box_.height}, {}, style_);
}

void price_line::set(engine::texture* in_icon, std::string_view in_text, theme::color in_color) {
    // The sprite itself stands at the box's corner, so the box handed on starts at 0, 0.
    set_price(img_, txt_, {0, 0, box_.width, box_.height}, icon_size_, in_icon, in_text, in_color);
}

void set_price(engine::image* in_img, engine::text_field* in_txt, const engine::rect& in_box, double in_icon_size,
               engine::texture* in_icon, std::string_view in_text, theme::color in_color) {
    in_txt->set_text(in_text);
    in_txt->set_color(in_color);
    in_txt->set_x(in_box.x);
    // An earlier call may have narrowed the field to its amount; it gets the whole width back
    // before the text is measured, and keeps it when there is no icon.
    in_txt->set_width(in_box.width);
    in_img->set_texture(in_icon);
    in_img->set_visible(in_icon != nullptr);
    if (!in_icon) return;
    const double gap = theme::GRID;
    const double amount =
        std::min(std::ceil(in_txt->text_bounds().width) + TEXT_SLACK, in_box.width - in_icon_size - gap);
    // In a box 200 wide with an icon of 40, a gap of 8 and a text measuring 61.3, the amount takes
    // 62 + 4 = 66, the group 114, and left is 43.
    const double left = in_box.x + (in_box.width - (in_icon_size + gap + amount)) / 2;
    // The icon is made without a picture, so it is fitted to its place once it has one.
    kit::fit(in_img, {left, in_box.y + (in_box.height - in_icon_size) / 2, in_icon_size, in_icon_size});
    in_txt->set_x(left + in_icon_size + gap);
    in_txt->set_width(amount);
}

void set_price(user_pic* in_pic, engine::text_field* in_txt, const engine::rect& in_box, double in_icon_size,
               engine::texture* in_icon, std::string_view in_text, std::optional<theme::color> in_color) {
    double icon_width = in_icon_size;
    double icon_height = in_icon_size;
    // Both sides divide below, so a texture without a size is not fitted. An 80 by 40 picture in a
    // square of 40 is scaled by 0.5 to 40 by 20.
    if (in_icon && in_icon->width() > 0 && in_icon->height() > 0) {
        const double scale = std::min(in_icon_size / in_icon->width(), in_icon_size / in_icon->height());
        icon_width = in_icon->width() * scale;
        icon_height = in_icon->height() * scale;
        in_pic->pic_width(icon_width);
        in_pic->pic_height(icon_height);
        in_pic->set_pic_using_texture(in_icon);
    }
    in_txt->set_text(in_text);
    if (in_color) in_txt->set_color(*in_color);
    in_txt->set_x(in_box.x);
    in_txt->set_width(in_box.width);
    if (!in_icon) return;
    const double gap = theme::GRID;
    const double amount =
        std::min(std::ceil(in_txt->text_bounds().width) + TEXT_SLACK, in_box.width - in_icon_size - gap);
    const double left = in_box.x + (in_box.width - (in_icon_size + gap + amount)) / 2;
    // The picture may be narrower or lower than its square, so it is centred in it; the amount
    // still starts after the full square.
    in_pic->set_position(left + (in_icon_size - icon_width) / 2, in_box.y + (in_box.height - icon_height) / 2);
    in_txt->set_x(left + in_icon_size + gap);
    in_txt->set_width(amount);
}

price_line* add_price_line(engine::container* in_parent, const engine::rect& in_box, const theme::text_style& in_style,
                           double in_icon_size) {
    return in_parent->add_child(engine::make<price_line>(in_box, in_style, in_icon_size));
}

} // namespace packbound
