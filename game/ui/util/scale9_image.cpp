#include "game/ui/util/scale9_image.h"

#include <algorithm>
#include <array>
#include <utility>

namespace packbound::ui::util {
namespace {

/// The four lines that bound the three columns, or the three rows.
using edges = std::array<double, 4>;

engine::rect cell(const edges& in_columns, const edges& in_rows, unsigned in_type) {
    const unsigned column = in_type % 3;
    const unsigned row = in_type / 3;
    return {in_columns[column], in_rows[row], in_columns[column + 1] - in_columns[column],
            in_rows[row + 1] - in_rows[row]};
}

} // namespace

scale9_image::scale9_image(engine::texture* in_texture, const engine::rect& in_grid)
    : texture_(in_texture), grid_(in_grid), size_{in_texture->width(), in_texture->height()} {}

void scale9_image::init() { set_texture(texture_); }

void scale9_image::set_texture(engine::texture* in_texture) {
    if (!in_texture || disposed() || is_cleared_) return;
    texture_ = in_texture;
    const edges columns{0, grid_.x, grid_.right(), texture_->width()};
    const edges rows{0, grid_.y, grid_.bottom(), texture_->height()};
    for (unsigned type = TYPE_TOP_LEFT; type <= TYPE_BTM_RIGHT; ++type) {
        const engine::rect area = cell(columns, rows, type);
        if (area.is_empty()) continue;
        if (!img_dic_[type]) img_dic_[type] = add_child(engine::make<engine::image>(nullptr).get());
        img_dic_[type]->set_texture(texture_->region(area));
        img_dic_[type]->set_smoothing(is_smoothed_);
    }
    lay_out();
}

void scale9_image::set_size(double in_width, double in_height) {
    size_ = shrinks_whole_ ? engine::point{std::max(0.0, in_width), std::max(0.0, in_height)}
                           : engine::point{in_width, in_height};
    if (!disposed() && !is_cleared_) lay_out();
}

bool scale9_image::clear(bool) {
    // Each piece holds its own region of the picture; letting the piece go releases that region only.
    if (std::exchange(is_cleared_, true)) return false;
    for (engine::weak<engine::image>& piece : img_dic_) {
        if (piece) piece->dispose();
        piece.reset();
    }
    return true;
}

void scale9_image::set_shrinks_whole(bool in_shrinks) {
    shrinks_whole_ = in_shrinks;
    set_size(size_.x, size_.y);
}

// The columns and rows come from the grid rather than from the corner pieces, so that a grid without a left column
// (or a top row) still puts the bottom row (or the right column) at the far edge.
void scale9_image::lay_out() {
    const engine::point far{texture_->width() - grid_.right(), texture_->height() - grid_.bottom()};
    const auto room = [](double in_size, double in_corners) {
        return in_size < in_corners ? in_size / in_corners : 1.0;
    };
    const double shrink =
        shrinks_whole_ ? std::min(room(size_.x, grid_.x + far.x), room(size_.y, grid_.y + far.y)) : 1.0;
    const edges columns{0, grid_.x * shrink, size_.x - far.x * shrink, size_.x};
    const edges rows{0, grid_.y * shrink, size_.y - far.y * shrink, size_.y};
    for (unsigned type = TYPE_TOP_LEFT; type <= TYPE_BTM_RIGHT; ++type) {
        engine::image* const img = img_dic_[type];
        if (!img) continue;
        const engine::rect area = cell(columns, rows, type);
        img->set_position(area.x, area.y);
        img->set_scale(area.width / img->get_texture()->width(), area.height / img->get_texture()->height());
    }
}

void scale9_image::smoothing(std::string_view in_mode) {
    if (disposed() || is_cleared_) return;
    is_smoothed_ = in_mode != "none";
    for (engine::image* const img : img_dic_) {
        if (img) img->set_smoothing(is_smoothed_);
    }
}

void scale9_image::set_color(std::uint32_t in_color) {
    for (engine::image* const img : img_dic_) {
        if (img) img->set_color(in_color);
    }
}

std::optional<engine::rect> scale9_image::room() const {
    const double across = rim_.left + rim_.right;
    const double down = rim_.top + rim_.bottom;
    // Below the size of its corners a kit part shrinks as a whole, and so does its rim.
    const double shrink =
        shrinks_whole_ ? std::min(size_.x < across ? size_.x / across : 1.0, size_.y < down ? size_.y / down : 1.0)
                       : 1.0;
    return engine::rect{rim_.left * shrink, rim_.top * shrink, std::max(0.0, size_.x - across * shrink),
                        std::max(0.0, size_.y - down * shrink)};
}

engine::node_description scale9_image::describe() const { return {engine::node_kind::image, texture_->name(), ""}; }

} // namespace packbound::ui::util
