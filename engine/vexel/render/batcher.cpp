#include "engine/vexel/render/batcher.h"

#include <cstring>

#include "engine/vexel/image.h"

namespace engine {
namespace {

// A quad that covers this share of the viewport costs more to fill than a draw call of its own.
constexpr double LARGE_SHARE = 0.12;

rect whole_pixels(const rect& in_area) {
    const double left = std::round(in_area.x);
    const double top = std::round(in_area.y);
    return {left, top, std::round(in_area.right()) - left, std::round(in_area.bottom()) - top};
}

// A sheet's address leaves the two lowest bits free for the blending and the size.
std::uintptr_t key_of(const pixel_sheet* in_sheet, bool in_blending, bool in_large) {
    static_assert(alignof(pixel_sheet) >= 4);
    return reinterpret_cast<std::uintptr_t>(in_sheet) | std::uintptr_t{in_blending} | std::uintptr_t{in_large} << 1;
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

void batcher::add_children(std::span<const ref<display_object>> in_children, const draw_state& in_state) {
    const matrix& map = in_state.map;
    if (map.b == 0 && map.c == 0) {
        add_children_under<true>(in_children, in_state);
    } else {
        add_children_under<false>(in_children, in_state);
    }
}

// Plain pictures, which most nodes are, go into the vertices right here: no call, no draw state of their own, and
// texture coordinates that the texture worked out once. Whatever else a node is goes by add_node. Under an upright
// map, as nearly every container is, a quad's sides need half the sums.
template <bool Upright>
void batcher::add_children_under(std::span<const ref<display_object>> in_children, const draw_state& in_state) {
    using namespace vertex_words;
    const matrix& map = in_state.map;
    const double2 first_column{map.a, map.b};
    const double2 second_column{map.c, map.d};
    const double2 diagonal{map.a, map.d};
    const double2 move{map.tx, map.ty};
    // A child's map is the parent's scaled by the child's own, and so is its determinant.
    const double determinant = map.determinant();
    const double parent_alpha = in_state.alpha;
    const auto shade = std::bit_cast<std::uint32_t>(in_state.shade);
    const bool filtered = shade != std::bit_cast<std::uint32_t>(shading{});
    const double large_area = large_area_;
    // Vertices are written byte by byte, which may alias anything, so what the loop reads of the batcher is kept in
    // locals, and written back around anything else that reads or changes it. The run's sheet, blending and size
    // are one word.
    std::uintptr_t run_key = 0;
    vertex* out = nullptr;
    vertex* run_end = nullptr;
    std::uint64_t shading_bits = 0;
    const auto resume = [&] {
        run_key = key_of(run_.sheet, run_.blending, run_.large);
        out = vertices_.data() + std::ptrdiff_t{4} * quads_;
        run_end = vertices_.data() + std::ptrdiff_t{4} * run_.end;
        shading_bits = std::uint64_t{shade | run_.slot} << 32;
    };
    const auto pause = [&] { quads_ = static_cast<int>((out - vertices_.data()) / 4); };
    resume();
    for (const ref<display_object>& child : in_children) {
        display_object& node = *child;
        if (!node.drawn_inline_) [[unlikely]] {
            if (node.shown_) {
                pause();
                add_node(node, in_state);
                resume();
            }
            continue;
        }
        const auto& picture = static_cast<const image&>(node);
        const texture* shown = picture.texture_.get();
        if (!shown) {
            continue;
        }
        const rect& box = shown->box();
        const double2 position{node.position_.x, node.position_.y};
        const double2 size = double2{node.scale_.x, node.scale_.y} * double2{box.width, box.height};
        double2 sides;
        double area;
        if constexpr (Upright) {
            sides = diagonal * size;
            area = std::abs(sides[0] * sides[1]);
        } else {
            area = std::abs(determinant * size[0] * size[1]);
        }
        if (!(area > 0)) {
            continue;
        }
        const double alpha = parent_alpha * node.alpha_;
        bool blending = picture.blending_;
        std::uint32_t color = picture.color_bytes_;
        if (alpha < 1) [[unlikely]] {
            blending = true;
            color = faded(color, alpha);
        }
        const bool large = area > large_area;
        pixel_sheet* sheet = shown->sheet().get();
        if ((key_of(sheet, blending, large) != run_key) | (out == run_end)) [[unlikely]] {
            pause();
            open_run(sheet, blending, large);
            resume();
        }
        if (filtered) {
            batches_.back().filtered = true;
        }

        // A texture's box starts at the origin, so the node's move is the quad's first corner.
        const texture::coordinates& source = shown->source_coordinates();
        float4 corner;
        float4 across;
        float4 down;
        if constexpr (Upright) {
            corner = with_texture(place(diagonal * position + move), floats(source.corner));
            // The sides' x and y, each beside the texture's step, whose place is left 0.
            const float4 both_sides = place(sides);
            across = __builtin_shufflevector(both_sides, floats(source.across), 0, 5, 6, 7);
            down = keep_y(both_sides) + floats(source.down);
        } else {
            corner = with_texture(place(first_column * position[0] + second_column * position[1] + move),
                                  floats(source.corner));
            across = with_texture(place(first_column * size[0]), floats(source.across));
            down = with_texture(place(second_column * size[1]), floats(source.down));
        }
        const std::uint64_t look = color | shading_bits;
        write(out[0], corner, look);
        write(out[1], corner + across, look);
        write(out[2], corner + down, look);
        write(out[3], corner + across + down, look);
        out += 4;
    }
    pause();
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

// The run ends with the quad, so that the next quad, smoothed or not, finds its own batch.
void batcher::add_unsmoothed_quad(pixel_sheet* in_sheet, const rect& in_source, const rect& in_box,
                                  const draw_state& in_state, std::uint32_t in_color, bool in_blending) {
    const matrix& map = in_state.map;
    if (!(std::abs(map.determinant() * in_box.width * in_box.height) > 0)) return;
    open_run(in_sheet, in_blending || in_state.alpha < 1, false, false);
    put_quad(in_sheet, in_source, in_box, in_state, in_color);
    run_ = {};
}

// Finds or makes room for a sheet in the last batch, starting a new batch when the quad cannot join that one.
[[gnu::noinline]] void batcher::open_run(pixel_sheet* in_sheet, bool in_blending, bool in_large, bool in_smoothed) {
    count_last_batch();
    batch* last = batches_.empty() ? nullptr : &batches_.back();
    bool joins = last && last->blending == in_blending && last->large == in_large && last->quads < batch::MAX_QUADS &&
                 last->clip == clip_ && last->smoothed == in_smoothed;
    int slot = 0;
    if (joins) {
        while (slot < last->sheet_count && last->sheets[slot] != in_sheet) ++slot;
        joins = slot < (in_large ? 1 : batch::MAX_SHEETS);
    }
    if (!joins) {
        last = &batches_.emplace_back(batch{quads_, 0, {}, 0, false, in_blending, in_large, clip_, in_smoothed});
        slot = 0;
    }
    last->sheets[slot] = in_sheet;
    last->sheet_count = std::max(last->sheet_count, slot + 1);

    if (std::ssize(vertices_) == quads_ * 4) vertices_.resize(vertices_.size() * 2 + 1024);
    const int end = std::min(static_cast<int>(vertices_.size() / 4), last->first_quad + batch::MAX_QUADS);
    run_ = {in_sheet, in_blending, in_large, static_cast<std::uint32_t>(slot), end};
}

} // namespace engine
