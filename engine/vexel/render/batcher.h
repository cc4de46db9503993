#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/vexel/display_object.h"
#include "engine/vexel/render/pixel_sheet.h"
#include "engine/vexel/texture.h"

namespace engine {

// Any nest of colour filters, folded into one: drain the colour, subtract `darken` down to black, add `lighten` up to
// `ceiling`. The shader reads it from each vertex, so filters need no pass of their own and break no batch.
struct alignas(4) shading {
    static constexpr std::uint8_t GRAY = 8;

    // The texture slot in the low bits, plus GRAY.
    std::uint8_t mode = 0;
    std::uint8_t darken = 0;
    std::uint8_t lighten = 0;
    std::uint8_t ceiling = 255;

    bool operator==(const shading&) const = default;
    // The shading that applies the inner filter first and then this.
    shading around(const color_filter& in_inner) const;
};

// What a node inherits from its ancestors while it is drawn.
struct draw_state {
    // To pixels of the framebuffer, from its top-left corner.
    matrix map;
    double alpha = 1;
    shading shade;
};

struct vertex {
    float x;
    float y;
    float u;
    float v;
    // The bytes red, green, blue and alpha, premultiplied; and those of a `shading`.
    std::uint32_t color;
    std::uint32_t shade;
};

// A run of quads that one draw call shows.
struct batch {
    static constexpr int MAX_SHEETS = 4;
    // Vertices are indexed with 16 bits.
    static constexpr int MAX_QUADS = 16384;

    int first_quad = 0;
    int quads = 0;
    std::array<pixel_sheet*, MAX_SHEETS> sheets{};
    int sheet_count = 0;
    bool filtered = false;
    bool blending = true;
    // Holds large quads of one sheet, which deserve the cheapest shader.
    bool large = false;
    rect clip;
    // Its sheets are sampled with a blend of texels, or by the nearest one.
    bool smoothed = true;

    bool operator==(const batch&) const = default;
};

// Turns a display tree into vertices and draw calls. It knows no GL and keeps its buffers from frame to frame.
class batcher {
public:
    // Starts over with a tree, mapped to pixels and clipped to the viewport.
    void build(display_object& in_root, const matrix& in_map, const rect& in_viewport);

    std::span<const vertex> vertices() const { return {vertices_.data(), static_cast<std::size_t>(quads_) * 4}; }
    const std::vector<batch>& batches() const { return batches_; }
    // Whether both would draw just the same.
    bool same_as(const batcher& in_other) const;

    // Adds a node under its parent's state.
    void add_node(display_object& in_node, const draw_state& in_parent) {
        if (!in_node.shown_) {
            return;
        }
        if (in_node.extras_) [[unlikely]] {
            return add_node_with_extras(in_node, in_parent);
        }
        in_node.draw(*this,
                     {in_node.plain_transform_under(in_parent.map), in_parent.alpha * in_node.alpha_, in_parent.shade});
    }
    // Adds a container's children under its state.
    void add_children(std::span<const ref<display_object>> in_children, const draw_state& in_state);
    // Adds the pixels `in_source` of a sheet as the rectangle `in_box`, tinted 0xRRGGBB.
    void add_quad(pixel_sheet* in_sheet, const rect& in_source, const rect& in_box, const draw_state& in_state,
                  std::uint32_t in_color = 0xFFFFFF, bool in_blending = true);
    // The same for a picture sampled by the nearest texel, in a batch of such pictures.
    void add_unsmoothed_quad(pixel_sheet* in_sheet, const rect& in_source, const rect& in_box,
                             const draw_state& in_state, std::uint32_t in_color, bool in_blending);

private:
    // What the last quad was drawn with. One that matches goes straight in, up to quad number `end`.
    struct run {
        pixel_sheet* sheet = nullptr;
        bool blending = true;
        bool large = false;
        std::uint32_t slot = 0;
        int end = 0;
    };

    template <bool Upright>
    void add_children_under(std::span<const ref<display_object>> in_children, const draw_state& in_state);
    // A node with a filter or a mask, or one merely turned or pivoted.
    void add_node_with_extras(display_object& in_node, const draw_state& in_parent);
    void add_masked(display_object& in_node, const draw_state& in_state);
    // The rare quad that cannot join the run before it. Out of line, so that the usual one needs no stack frame.
    void add_quad_to_new_run(pixel_sheet* in_sheet, const rect& in_source, const rect& in_box,
                             const draw_state& in_state, std::uint32_t in_color, bool in_blending, bool in_large);
    void put_quad(pixel_sheet* in_sheet, const rect& in_source, const rect& in_box, const draw_state& in_state,
                  std::uint32_t in_color);
    void open_run(pixel_sheet* in_sheet, bool in_blending, bool in_large, bool in_smoothed = true);
    void count_last_batch();

    std::vector<vertex> vertices_;
    std::vector<batch> batches_;
    int quads_ = 0;
    rect clip_;
    run run_;
    double large_area_ = 0;
};

namespace vertex_words {

// Vertices are put together in whole words, which is much quicker than byte by byte.
static_assert(std::endian::native == std::endian::little);

using float4 [[gnu::vector_size(16)]] = float;
// Two numbers that take the same steps: x and y, or u and v. Each lane is computed just as a lone double would be.
using double2 [[gnu::vector_size(16)]] = double;

// A place, made floats, as the first two of four.
inline float4 place(double2 in_place) {
#ifdef __SSE2__
    return _mm_cvtpd_ps(in_place);
#else
    using double4 [[gnu::vector_size(32)]] = double;
    return __builtin_convertvector((double4{in_place[0], in_place[1], 0, 0}), float4);
#endif
}

// The place's two floats with the texture's two.
inline float4 with_texture(float4 in_place, float4 in_texture) {
    return __builtin_shufflevector(in_place, in_texture, 0, 1, 6, 7);
}

// The second of four floats; the others 0.
inline float4 keep_y(float4 in_floats) {
    using int4 [[gnu::vector_size(16)]] = std::int32_t;
    return reinterpret_cast<float4>(reinterpret_cast<int4>(in_floats) & int4{0, -1, 0, 0});
}

inline float4 floats(const std::array<float, 4>& in_floats) {
    float4 result;
    std::memcpy(&result, in_floats.data(), sizeof result);
    return result;
}

inline float4 floats(double2 in_place, double2 in_texture) {
    using double4 [[gnu::vector_size(32)]] = double;
    return __builtin_convertvector((double4{in_place[0], in_place[1], in_texture[0], in_texture[1]}), float4);
}

inline void write(vertex& out_vertex, float4 in_place, std::uint64_t in_look) {
    auto* bytes = reinterpret_cast<std::byte*>(&out_vertex);
    std::memcpy(bytes, &in_place, sizeof in_place);
    std::memcpy(bytes + offsetof(vertex, color), &in_look, sizeof in_look);
}

// The bytes of an opaque colour times an opacity under 1.
inline std::uint32_t faded(std::uint32_t in_opaque, double in_alpha) {
    const auto alpha = static_cast<std::uint32_t>(in_alpha * 256);
    const std::uint32_t red_blue = in_opaque & 0xFF00FF;
    const std::uint32_t green_alpha = in_opaque >> 8 & 0xFF00FF;
    return ((red_blue * alpha + 0x800080) >> 8 & 0xFF00FF) | ((green_alpha * alpha + 0x800080) & 0xFF00FF00);
}

inline std::uint32_t premultiplied(std::uint32_t in_color, double in_alpha) {
    // 0xRRGGBB turned round is the bytes red, green and blue; then comes an opaque alpha.
    const std::uint32_t opaque = __builtin_bswap32(in_color << 8) | 0xFF000000;
    return in_alpha >= 1 ? opaque : faded(opaque, in_alpha);
}

} // namespace vertex_words

// Runs for every quad of every frame.
[[gnu::always_inline]] inline void batcher::add_quad(pixel_sheet* in_sheet, const rect& in_source, const rect& in_box,
                                                     const draw_state& in_state, std::uint32_t in_color,
                                                     bool in_blending) {
    using namespace vertex_words;
    const matrix& map = in_state.map;
    // The determinant, a d - b c, from the map's columns.
    const double2 crossed = double2{map.a, map.b} * double2{map.d, map.c};
    const double area = std::abs((crossed[0] - crossed[1]) * in_box.width * in_box.height);
    if (!(area > 0)) return;
    const bool blending = in_blending || in_state.alpha < 1;
    const bool large = area > large_area_;
    if (in_sheet != run_.sheet || blending != run_.blending || large != run_.large || quads_ == run_.end) {
        return add_quad_to_new_run(in_sheet, in_source, in_box, in_state, in_color, blending, large);
    }
    put_quad(in_sheet, in_source, in_box, in_state, in_color);
}

// Writes the quad into the current run.
[[gnu::always_inline]] inline void batcher::put_quad(pixel_sheet* in_sheet, const rect& in_source, const rect& in_box,
                                                     const draw_state& in_state, std::uint32_t in_color) {
    using namespace vertex_words;
    const matrix& map = in_state.map;
    // The map's columns, and the texture's steps. Each of the corners is x, y, u and v, so that one addition makes
    // another.
    const double2 first_column{map.a, map.b};
    const double2 second_column{map.c, map.d};
    const double2 texel{in_sheet->texel().x, in_sheet->texel().y};
    const double2 origin = first_column * in_box.x + second_column * in_box.y + double2{map.tx, map.ty};
    const double2 texture_size = double2{in_source.width, in_source.height} * texel;
    const float4 corner = floats(origin, double2{in_source.x, in_source.y} * texel);
    const float4 across = floats(first_column * in_box.width, double2{texture_size[0], 0});
    const float4 down = floats(second_column * in_box.height, double2{0, texture_size[1]});
    const auto shade = std::bit_cast<std::uint32_t>(in_state.shade);
    const std::uint64_t look = premultiplied(in_color, in_state.alpha) | std::uint64_t{shade | run_.slot} << 32;

    if (shade != std::bit_cast<std::uint32_t>(shading{})) batches_.back().filtered = true;
    vertex* out = vertices_.data() + 4 * quads_++;
    write(out[0], corner, look);
    write(out[1], corner + across, look);
    write(out[2], corner + down, look);
    write(out[3], corner + across + down, look);
}

} // namespace engine
