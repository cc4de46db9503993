#include "game/ui/util/scale9_image.h"

#include <initializer_list>

#include "game/ui/util/vexel/util.h"

namespace packbound::ui::util {
namespace {

/// The first piece of those types that there is, measured across or down; 0 when there is none. A column (or a row)
/// is measured at its first piece, so one whose corner was left out by an empty top row (or left column) still counts
/// at its own size.
double measured(const nine_pieces& in_pieces, std::initializer_list<std::uint32_t> in_types, bool in_across) {
    for (const std::uint32_t type : in_types) {
        const auto found = in_pieces.find(type);
        if (found != in_pieces.end() && found->second)
            return in_across ? found->second->width() : found->second->height();
    }
    return 0;
}

void set_each(const nine_pieces& in_pieces, std::initializer_list<std::uint32_t> in_types, auto in_set) {
    for (const std::uint32_t type : in_types) {
        const auto found = in_pieces.find(type);
        if (found != in_pieces.end() && found->second) in_set(*found->second);
    }
}

/// Stretches the middle band to fill the size the two outer bands leave and moves the far band to the far edge,
/// across (width) or down (height).
void stretch(const nine_pieces& in_pieces, std::initializer_list<std::uint32_t> in_near,
             std::initializer_list<std::uint32_t> in_middle, std::initializer_list<std::uint32_t> in_far,
             bool in_across, double in_size) {
    const double near = measured(in_pieces, in_near, in_across);
    const double far = measured(in_pieces, in_far, in_across);
    set_each(in_pieces, in_middle, [&](engine::image& in_piece) {
        if (in_across)
            in_piece.set_width(in_size - (near + far));
        else
            in_piece.set_height(in_size - (near + far));
    });
    set_each(in_pieces, in_far, [&](engine::image& in_piece) {
        if (in_across)
            in_piece.set_x(in_size - far);
        else
            in_piece.set_y(in_size - far);
    });
}

} // namespace

std::array<engine::rect, 9> nine_slice_regions(const engine::texture& in_texture, const engine::rect& in_grid) {
    const std::array<double, 4> columns{0, in_grid.x, in_grid.right(), in_texture.width()};
    const std::array<double, 4> rows{0, in_grid.y, in_grid.bottom(), in_texture.height()};
    std::array<engine::rect, 9> regions;
    for (unsigned type = 0; type < regions.size(); ++type) {
        const unsigned column = type % 3;
        const unsigned row = type / 3;
        regions[type] = {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
    }
    return regions;
}

void cut_nine_slice(engine::container* in_into, engine::texture* in_texture, const engine::rect& in_grid,
                    nine_pieces& io_pieces) {
    const std::array<engine::rect, 9> regions = nine_slice_regions(*in_texture, in_grid);
    for (std::uint32_t type = 0; type < regions.size(); ++type) {
        const engine::rect& area = regions[type];
        if (area.is_empty()) continue;
        if (const auto kept = io_pieces.find(type); kept != io_pieces.end()) {
            if (kept->second) kept->second->set_texture(in_texture->region(area));
            continue;
        }
        const engine::ref<engine::image> piece = engine::make<engine::image>(in_texture->region(area));
        piece->set_position(area.x, area.y);
        in_into->add_child(piece.get());
        io_pieces[type] = piece.get();
    }
}

scale9_image::scale9_image(engine::texture* in_texture, const engine::rect& in_grid) {
    cut_nine_slice(this, in_texture, in_grid, *img_dic_);
}

void scale9_image::set_width(double in_width) {
    if (!img_dic_) return;
    stretch(*img_dic_, {TYPE_TOP_LEFT, TYPE_MID_LEFT, TYPE_BTM_LEFT},
            {TYPE_TOP_CENTER, TYPE_MID_CENTER, TYPE_BTM_CENTER}, {TYPE_TOP_RIGHT, TYPE_MID_RIGHT, TYPE_BTM_RIGHT}, true,
            in_width);
}

void scale9_image::set_height(double in_height) {
    if (!img_dic_) return;
    stretch(*img_dic_, {TYPE_TOP_LEFT, TYPE_TOP_CENTER, TYPE_TOP_RIGHT},
            {TYPE_MID_LEFT, TYPE_MID_CENTER, TYPE_MID_RIGHT}, {TYPE_BTM_LEFT, TYPE_BTM_CENTER, TYPE_BTM_RIGHT}, false,
            in_height);
}

bool scale9_image::clear(bool in_dispose_texture) {
    // Each piece holds its own region of the picture; letting the piece go releases that region only.
    if (!img_dic_) return false;
    for (auto& [type, piece] : *img_dic_) ui_util::clear_img(piece.get(), in_dispose_texture);
    img_dic_.reset();
    return true;
}

void scale9_image::smoothing(std::string_view in_mode) {
    if (!img_dic_) return;
    for (const auto& [type, img] : *img_dic_) {
        if (img) img->set_smoothing(in_mode != "none");
    }
}

engine::node_description scale9_image::describe() const {
    // Named after the picture it was cut from, which each piece's region still bears.
    const engine::image* const first = img_dic_ && !img_dic_->empty() ? img_dic_->begin()->second.get() : nullptr;
    return {engine::node_kind::image, first ? first->describe().name : "", ""};
}

} // namespace packbound::ui::util
