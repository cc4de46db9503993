#include "engine/vexel/render/batcher.h"

#include <cstring>

namespace engine {
namespace {

// A quad that covers this share of the viewport costs more to fill than a draw call of its own.
constexpr double LARGE_SHARE = 0.12;

rect whole_pixels(const rect& in_area) {
    const double left = std::round(in_area.x);
    const double top = std::round(in_area.y);
    return {left, top, std::round(in_area.right()) - left, std::round(in_area.bottom()) - top};
}

} // namespace

shading shading::around(const color_filter& in_inner) const {
    const int shift = static_cast<int>(std::lround(std::clamp(in_inner.brightness, -1.0, 1.0) * 255));
    const auto outer = [this](int in_level) {
        return std::min(std::max(std::clamp(in_level, 0, 255) - darken, 0) + lighten, int{ceiling});
    };
    // Both together still map a level to itself plus an offset, held between what black and white become.
    const int offset = shift - darken + lighten;
    const int black = outer(shift);
    return {static_cast<std::uint8_t>(mode | (in_inner.gray ? GRAY : 0)),
            static_cast<std::uint8_t>(std::clamp(black - offset, 0, 255)), static_cast<std::uint8_t>(black),
            static_cast<std::uint8_t>(outer(255 + shift))};
}

void batcher::build(display_object& in_root, const matrix& in_map, const rect& in_viewport) {
    quads_ = 0;
    run_ = {};
    batches_.clear();
    clip_ = in_viewport;
    large_area_ = in_viewport.width * in_viewport.height * LARGE_SHARE;
    add_node(in_root, {in_map, 1, {}});
    count_last_batch();
}

// A batch's quads are counted once it is done with, rather than one by one.
void batcher::count_last_batch() {
    if (!batches_.empty()) batches_.back().quads = quads_ - batches_.back().first_quad;
}

bool batcher::same_as(const batcher& in_other) const {
    return batches_ == in_other.batches_ &&
           (quads_ == 0 || std::memcmp(vertices_.data(), in_other.vertices_.data(), vertices().size_bytes()) == 0);
}

void batcher::add_node_with_extras(display_object& in_node, const draw_state& in_parent) {
    draw_state state{in_node.transform_under(in_parent.map), in_parent.alpha * in_node.alpha_, in_parent.shade};
    const display_object::extras& extras = *in_node.extras_;
    if (extras.filter) {
        state.shade = state.shade.around(*extras.filter);
    }
    if (extras.mask) {
        add_masked(in_node, state);
    } else {
        in_node.draw(*this, state);
    }
}

void batcher::add_masked(display_object& in_node, const draw_state& in_state) {
    const rect outer = clip_;
    clip_ = outer.clipped(whole_pixels(in_state.map.apply(*in_node.extras_->mask)));
    run_ = {};
    if (!clip_.is_empty()) {
        in_node.draw(*this, in_state);
    }
    clip_ = outer;
    run_ = {};
}

void batcher::add_quad_to_new_run(pixel_sheet* in_sheet, const rect& in_source, const rect& in_box,
                                  const draw_state& in_state, std::uint32_t in_color, bool in_blending, bool in_large) {
    open_run(in_sheet, in_blending, in_large);
    put_quad(in_sheet, in_source, in_box, in_state, in_color);
}

// Finds or makes room for a sheet in the last batch, starting a new batch when the quad cannot join that one.
void batcher::open_run(pixel_sheet* in_sheet, bool in_blending, bool in_large) {
    count_last_batch();
    batch* last = batches_.empty() ? nullptr : &batches_.back();
    bool joins = last && last->blending == in_blending && last->large == in_large && last->quads < batch::MAX_QUADS &&
                 last->clip == clip_;
    int slot = 0;
    if (joins) {
        while (slot < last->sheet_count && last->sheets[slot] != in_sheet) ++slot;
        joins = slot < (in_large ? 1 : batch::MAX_SHEETS);
    }
    if (!joins) {
        last = &batches_.emplace_back(batch{quads_, 0, {}, 0, false, in_blending, in_large, clip_});
        slot = 0;
    }
    last->sheets[slot] = in_sheet;
    last->sheet_count = std::max(last->sheet_count, slot + 1);

    if (std::ssize(vertices_) == quads_ * 4) vertices_.resize(vertices_.size() * 2 + 1024);
    const int end = std::min(static_cast<int>(vertices_.size() / 4), last->first_quad + batch::MAX_QUADS);
    run_ = {in_sheet, in_blending, in_large, static_cast<std::uint32_t>(slot), end};
}

} // namespace engine
