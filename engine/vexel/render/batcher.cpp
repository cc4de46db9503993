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

std::array<std::uint8_t, 4> premultiplied(std::uint32_t in_color, double in_alpha) {
    const auto alpha = static_cast<std::uint32_t>(in_alpha * 256);
    const auto scaled = [alpha](std::uint32_t in_channel) {
        return static_cast<std::uint8_t>(((in_channel & 0xFF) * alpha + 128) >> 8);
    };
    return {scaled(in_color >> 16), scaled(in_color >> 8), scaled(in_color), scaled(0xFF)};
}

}  // namespace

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
    batches_.clear();
    clip_ = in_viewport;
    large_area_ = in_viewport.width * in_viewport.height * LARGE_SHARE;
    add_node(in_root, {in_map, 1, {}});
}

bool batcher::same_as(const batcher& in_other) const {
    return batches_ == in_other.batches_ &&
           (quads_ == 0 || std::memcmp(vertices_.data(), in_other.vertices_.data(), vertices().size_bytes()) == 0);
}

void batcher::add_masked(display_object& in_node, const draw_state& in_state) {
    const rect outer = clip_;
    clip_ = outer.clipped(whole_pixels(in_state.map.apply(*in_node.mask_)));
    clip_changed_ = true;
    if (!clip_.is_empty()) {
        in_node.draw(*this, in_state);
    }
    clip_ = outer;
    clip_changed_ = true;
}

// Finds or makes room for a sheet in the last batch, starting a new batch when the quad cannot join that one.
inline int batcher::slot_for(pixel_sheet* in_sheet, bool in_blending, bool in_large) {
    if (!batches_.empty()) {
        batch& last = batches_.back();
        if (last.blending == in_blending && last.large == in_large && last.quads < batch::MAX_QUADS &&
            (!clip_changed_ || last.clip == clip_)) {
            clip_changed_ = false;
            for (int slot = 0; slot < last.sheet_count; ++slot) {
                if (last.sheets[slot] == in_sheet) {
                    return slot;
                }
            }
            if (!in_large && last.sheet_count < batch::MAX_SHEETS) {
                last.sheets[last.sheet_count] = in_sheet;
                return last.sheet_count++;
            }
        }
    }
    batches_.push_back({quads_, 0, {in_sheet}, 1, false, in_blending, in_large, clip_});
    clip_changed_ = false;
    return 0;
}

void batcher::add_quad(pixel_sheet* in_sheet, const rect& in_source, const rect& in_box, const draw_state& in_state,
                       std::uint32_t in_color, bool in_blending) {
    const matrix& map = in_state.map;
    const point corner = map.apply(point{in_box.x, in_box.y});
    const point across{map.a * in_box.width, map.b * in_box.width};
    const point down{map.c * in_box.height, map.d * in_box.height};
    const double area = std::abs(across.x * down.y - across.y * down.x);
    if (!(area > 0)) {
        return;
    }

    shading shade = in_state.shade;
    const bool filtered = shade != shading{};
    shade.mode |= static_cast<std::uint8_t>(slot_for(in_sheet, in_blending || in_state.alpha < 1, area > large_area_));
    batch& last = batches_.back();
    last.filtered |= filtered;
    ++last.quads;

    const std::size_t first = static_cast<std::size_t>(quads_++) * 4;
    if (first == vertices_.size()) {
        vertices_.resize(first * 2 + 1024);
    }
    const point texel = in_sheet->texel();
    const auto left = static_cast<float>(in_source.x * texel.x);
    const auto top = static_cast<float>(in_source.y * texel.y);
    const auto right = static_cast<float>(in_source.right() * texel.x);
    const auto bottom = static_cast<float>(in_source.bottom() * texel.y);
    const auto color = premultiplied(in_color, in_state.alpha);
    const auto at = [&](double in_x, double in_y, float in_u, float in_v) {
        return vertex{static_cast<float>(in_x), static_cast<float>(in_y), in_u, in_v, color, shade};
    };
    vertex* out = &vertices_[first];
    out[0] = at(corner.x, corner.y, left, top);
    out[1] = at(corner.x + across.x, corner.y + across.y, right, top);
    out[2] = at(corner.x + down.x, corner.y + down.y, left, bottom);
    out[3] = at(corner.x + across.x + down.x, corner.y + across.y + down.y, right, bottom);
}

}  // namespace engine
