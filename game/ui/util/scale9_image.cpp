#include "game/ui/util/scale9_image.h"

#include <array>
#include <utility>

#include "game/ui/util/vexel/util.h"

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

void scale9_image::cut(engine::texture* in_texture) {
    if (!in_texture || disposed() || is_cleared_) return;
    texture_ = in_texture;
    const edges columns{0, grid_.x, grid_.right(), texture_->width()};
    const edges rows{0, grid_.y, grid_.bottom(), texture_->height()};
    // A first cut stands at the picture's own size already; another picture is laid out at the present one.
    const bool is_recut = !img_dic_.empty();
    for (unsigned type = TYPE_TOP_LEFT; type <= TYPE_BTM_RIGHT; ++type) {
        const engine::rect area = cell(columns, rows, type);
        if (area.is_empty()) continue;
        if (const auto kept = img_dic_.find(type); kept != img_dic_.end() && kept->second) {
            kept->second->set_texture(texture_->region(area));
            kept->second->set_smoothing(is_smoothed_);
            continue;
        }
        // A new piece stands at its region's place before it joins the picture, and is entered once it has.
        const engine::ref<engine::image> piece = engine::make<engine::image>(texture_->region(area));
        piece->set_position(area.x, area.y);
        piece->set_smoothing(is_smoothed_);
        add_child(piece.get());
        img_dic_[type] = piece.get();
    }
    if (is_recut) on_size();
}

void scale9_image::set_size(double in_width, double in_height) {
    size_ = {in_width, in_height};
    if (!disposed() && !is_cleared_) on_size();
}

bool scale9_image::clear(bool in_dispose_texture) {
    // Each piece holds its own region of the picture; letting the piece go releases that region only.
    if (std::exchange(is_cleared_, true)) return false;
    for (auto& [type, piece] : img_dic_) ui_util::clear_img(piece.get(), in_dispose_texture);
    img_dic_.clear();
    return true;
}

// The columns and rows come from the grid rather than from the corner pieces, so that a grid without a left column
// (or a top row) still puts the bottom row (or the right column) at the far edge.
void scale9_image::lay_out(double in_corner_scale) {
    const engine::point far{texture_->width() - grid_.right(), texture_->height() - grid_.bottom()};
    const edges columns{0, grid_.x * in_corner_scale, size_.x - far.x * in_corner_scale, size_.x};
    const edges rows{0, grid_.y * in_corner_scale, size_.y - far.y * in_corner_scale, size_.y};
    for (const auto& [type, img] : img_dic_) {
        if (!img) continue;
        const engine::rect area = cell(columns, rows, type);
        img->set_position(area.x, area.y);
        img->set_scale(area.width / img->get_texture()->width(), area.height / img->get_texture()->height());
    }
}

void scale9_image::smoothing(std::string_view in_mode) {
    if (disposed() || is_cleared_) return;
    is_smoothed_ = in_mode != "none";
    for (const auto& [type, img] : img_dic_) {
        if (img) img->set_smoothing(is_smoothed_);
    }
}

engine::node_description scale9_image::describe() const { return {engine::node_kind::image, texture_->name(), ""}; }

} // namespace packbound::ui::util
