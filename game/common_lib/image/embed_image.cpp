#include "game/common_lib/image/embed_image.h"

namespace packbound {
namespace {

// Every user sets the width and height, so a few pixels do.
constexpr double WHITE_SIZE = 8;

} // namespace

engine::texture* embed_image::make(std::string_view in_name) {
    if (in_name != embed_image_name::bg_white) return nullptr;
    return engine::texture::from_color(WHITE_SIZE, WHITE_SIZE, 0xFFFFFF, embed_image_name::bg_white);
}

} // namespace packbound
