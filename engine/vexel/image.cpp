/*
 * Draws a texture as a single quad, smoothed or not, and nothing once disposal has let the texture
 * go.
 */
#include "engine/vexel/image.h"

#include "engine/vexel/render/batcher.h"

namespace engine {

void image::on_dispose() {
    texture_ = nullptr;
    display_object::on_dispose();
}

node_description image::describe() const { return {node_kind::image, texture_ ? texture_->name() : "", ""}; }

std::optional<rect> image::content_bounds(const matrix& in_map) const {
    return texture_ ? std::optional(in_map.apply(texture_->box())) : std::nullopt;
}

void image::set_smoothing(bool in_smoothed) {
    smoothed_ = in_smoothed;
    // Passes the last wish on again, because the base flag also depends on smoothed_; a subclass
    // that asked for false keeps it.
    set_plain_picture(plain_);
}

void image::draw(batcher& in_batcher, const draw_state& in_state) {
    if (!texture_) return;
    if (smoothed_) {
        in_batcher.add_quad(texture_->sheet().get(), texture_->source(), texture_->box(), in_state, color(), blending_);
    } else {
        in_batcher.add_unsmoothed_quad(texture_->sheet().get(), texture_->source(), texture_->box(), in_state, color(),
                                       blending_);
    }
}

quad::quad(double in_width, double in_height, std::uint32_t in_color)
    : image(texture::from_color(in_width, in_height)) {
    // The texture is made from a size alone, so the colour comes from the tint.
    set_color(in_color);
}

} // namespace engine
