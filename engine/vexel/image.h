#pragma once

#include <cstdint>

#include "engine/vexel/display_object.h"
#include "engine/vexel/texture.h"

namespace engine {

// Shows one texture, smoothed, with its top-left corner at the origin. It is hit anywhere in its box.
class image : public display_object {
public:
    explicit image(texture* in_texture) : texture_(in_texture) {}

    // The texture shown, or null. A new one is shown at its own size, times the node's scale.
    texture* get_texture() const { return texture_.get(); }
    void set_texture(texture* in_texture) { texture_ = in_texture; }

    // The tint, 0xRRGGBB, by which the picture is multiplied.
    std::uint32_t color() const { return color_; }
    void set_color(std::uint32_t in_color) { color_ = in_color; }

    // Off, the picture replaces what is beneath it: quicker for opaque backgrounds.
    void set_blending(bool in_blending) { blending_ = in_blending; }

    node_description describe() const override;

protected:
    void on_dispose() override;
    std::optional<rect> content_bounds(const matrix& in_map) const override;
    void draw(batcher& in_batcher, const draw_state& in_state) override;

private:
    ref<texture> texture_;
    std::uint32_t color_ = 0xFFFFFF;
    bool blending_ = true;
};

// A plain rectangle of one colour.
class quad : public image {
public:
    quad(double in_width, double in_height, std::uint32_t in_color = 0xFFFFFF);
};

} // namespace engine
