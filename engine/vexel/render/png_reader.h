#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// Decodes a PNG of eight bits a channel, RGB or RGBA and not interlaced, as the bake writes them, into premultiplied
// RGBA of that size. Each row is inflated, unfiltered and premultiplied while it is still in the cache, where a
// general decoder takes a pass over the whole picture for each step. False for any other kind of PNG and for a damaged
// one, and `out_rgba` then holds nothing of use.
bool read_png(std::string_view in_file, int in_width, int in_height, std::uint8_t* out_rgba);

// Straight red, green, blue and alpha to premultiplied, each channel rounded to the nearest level.
void premultiply(const std::uint8_t* in_rgba, std::size_t in_pixels, std::uint8_t* out_rgba);

} // namespace engine
