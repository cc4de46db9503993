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
    const double left = measured(*img_dic_, {TYPE_TOP_LEFT, TYPE_MID_LEFT, TYPE_BTM_LEFT}, true);
    const double right = measured(*img_dic_, {TYPE_TOP_RIGHT, TYPE_MID_RIGHT, TYPE_BTM_RIGHT}, true);
    set_each(*img_dic_, {TYPE_TOP_CENTER, TYPE_MID_CENTER, TYPE_BTM_CENTER},
             [&](engine::image& in_piece) { in_piece.set_width(in_width - (left + right)); });
    set_each(*img_dic_, {TYPE_TOP_RIGHT, TYPE_MID_RIGHT, TYPE_BTM_RIGHT},
             [&](engine::image& in_piece) { in_piece.set_x(in_width - right); });
}

void scale9_image::set_height(double in_height) {
    if (!img_dic_) return;
    const double top = measured(*img_dic_, {TYPE_TOP_LEFT, TYPE_TOP_CENTER, TYPE_TOP_RIGHT}, false);
    const double bottom = measured(*img_dic_, {TYPE_BTM_LEFT, TYPE_BTM_CENTER, TYPE_BTM_RIGHT}, false);
    set_each(*img_dic_, {TYPE_MID_LEFT, TYPE_MID_CENTER, TYPE_MID_RIGHT},
             [&](engine::image& in_piece) { in_piece.set_height(in_height - (top + bottom)); });
    set_each(*img_dic_, {TYPE_BTM_LEFT, TYPE_BTM_CENTER, TYPE_BTM_RIGHT},
             [&](engine::image& in_piece) { in_piece.set_y(in_height - bottom); });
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
