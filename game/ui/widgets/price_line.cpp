#include "game/ui/widgets/price_line.h"

namespace packbound {

namespace {

/// Keeps a measured amount clear of its box's edges.
constexpr double TEXT_SLACK = 4;

} // namespace

void price_line::init() {
    set_touchable(false);
    set_position(box_.x, box_.y);
    img_ = kit::add_icon(this, {0, 0, icon_size_, icon_size_}, nullptr);
    img_->set_visible(false);
    txt_ = kit::add_text(this, {0, 0, box_.width, box_.height}, {}, style_);
}

void price_line::set(engine::texture* in_icon, std::string_view in_text, theme::color in_color) {
    txt_->set_text(in_text);
    txt_->set_color(in_color);
    txt_->set_x(0);
    txt_->set_width(box_.width);
    img_->set_texture(in_icon);
    img_->set_visible(in_icon != nullptr);
    if (!in_icon) return;
    const double gap = theme::GRID;
    const double amount = std::min(std::ceil(txt_->text_bounds().width) + TEXT_SLACK, box_.width - icon_size_ - gap);
    const double left = (box_.width - (icon_size_ + gap + amount)) / 2;
    // The icon is made without a picture, so it is fitted to its place once it has one.
    kit::fit(img_, {left, (box_.height - icon_size_) / 2, icon_size_, icon_size_});
    txt_->set_x(left + icon_size_ + gap);
    txt_->set_width(amount);
}

price_line* add_price_line(engine::container* in_parent, const engine::rect& in_box, const theme::text_style& in_style,
                           double in_icon_size) {
    return in_parent->add_child(engine::make<price_line>(in_box, in_style, in_icon_size));
}

} // namespace packbound
