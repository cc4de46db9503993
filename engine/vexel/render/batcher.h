#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/vexel/display_object.h"
#include "engine/vexel/render/pixel_sheet.h"
#include "engine/vexel/texture.h"

namespace engine {

// Any nest of colour filters, folded into one: drain the colour, subtract `darken` down to black, add `lighten` up to
// `ceiling`. The shader reads it from each vertex, so filters need no pass of their own and break no batch.
struct shading {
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
    // The tint with its alpha premultiplied.
    std::array<std::uint8_t, 4> color;
    shading shade;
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
        if (!in_node.visible_ || in_node.alpha_ == 0) {
            return;
        }
        draw_state state{in_parent.map * in_node.transform(), in_parent.alpha * in_node.alpha_, in_parent.shade};
        if (in_node.filter_) {
            state.shade = state.shade.around(*in_node.filter_);
        }
        if (in_node.mask_) {
            add_masked(in_node, state);
        } else {
            in_node.draw(*this, state);
        }
    }
    // Adds the pixels `in_source` of a sheet as the rectangle `in_box`, tinted 0xRRGGBB.
    void add_quad(pixel_sheet* in_sheet, const rect& in_source, const rect& in_box, const draw_state& in_state,
                  std::uint32_t in_color = 0xFFFFFF, bool in_blending = true);

private:
    void add_masked(display_object& in_node, const draw_state& in_state);
    int slot_for(pixel_sheet* in_sheet, bool in_blending, bool in_large);

    std::vector<vertex> vertices_;
    std::vector<batch> batches_;
    int quads_ = 0;
    rect clip_;
    bool clip_changed_ = false;
    double large_area_ = 0;
};

}  // namespace engine
