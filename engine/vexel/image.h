#pragma once

#include <cstdint>

#include "engine/vexel/display_object.h"
#include "engine/vexel/texture.h"

namespace engine {

// Shows one texture, smoothed unless told otherwise, with its top-left corner at the origin. It is hit anywhere in its
// box. The batcher draws it without calling draw; a subclass that draws otherwise calls set_plain_picture(false).
class image : public display_object {
public:
    explicit image(texture* in_texture) : texture_(in_texture) { set_plain_picture(true); }

    // The texture shown, or null. A new one is shown at its own size, times the node's scale.
    texture* get_texture() const { return texture_.get(); }
    void set_texture(texture* in_texture) { texture_ = in_texture; }

    // The tint, 0xRRGGBB, by which the picture is multiplied.
    std::uint32_t color() const { return __builtin_bswap32(color_bytes_) >> 8; }
    void set_color(std::uint32_t in_color) { color_bytes_ = __builtin_bswap32(in_color << 8) | 0xFF000000; }

    // Off, the picture replaces what is beneath it: quicker for opaque backgrounds.
    void set_blending(bool in_blending) { blending_ = in_blending; }

    // Off, each screen pixel takes the nearest texel instead of a blend of the four around it.
    bool is_smoothed() const { return smoothed_; }
    void set_smoothing(bool in_smoothed);

    node_description describe() const override;

protected:
    void on_dispose() override;
    // An unsmoothed picture goes through draw, so that the quick path of the many smoothed ones stays as it is.
    void set_plain_picture(bool in_plain) {
        plain_ = in_plain;
        display_object::set_plain_picture(in_plain && smoothed_);
    }
    std::optional<rect> content_bounds(const matrix& in_map) const override;
    void draw(batcher& in_batcher, const draw_state& in_state) override;

private:
    friend class batcher;

    ref<texture> texture_;
    // The tint as a vertex holds it: the bytes red, green and blue, and an opaque alpha.
    std::uint32_t color_bytes_ = 0xFFFFFFFF;
    bool blending_ = true;
    bool smoothed_ = true;
    bool plain_ = true;
};

// A plain rectangle of one colour.
class quad : public image {
public:
    quad(double in_width, double in_height, std::uint32_t in_color = 0xFFFFFF);
};

} // namespace engine
