/*
 * Holds a picture in a cairo surface and encodes it as PNG or JPEG in memory. Pixels are 32-bit
 * words of premultiplied ARGB: png divides the alpha out again, while jpeg hands the rows over as
 * they are and ignores alpha. Both write the same size comment ahead of the pixel data, so that a
 * reader finds it near the start of the file.
 */
#include "tools/bake/art/canvas.h"

#include <cstdio> // jpeglib.h needs FILE

#include <jpeglib.h>
#include <zlib.h>

#include <cstdlib>

namespace bake {
namespace {

constexpr int PNG_COMPRESSION = 4;
constexpr int JPEG_QUALITY = 90;

// Gives for example 'ppu=1.5 w=8 h=8;', where w and h are units, not pixels.
std::string size_comment(point in_units, double in_pixels_per_unit) {
    return "ppu=" + number_text(in_pixels_per_unit) + " w=" + number_text(in_units.x) +
           " h=" + number_text(in_units.y) + ";";
}

// Four bytes with the highest first, as PNG wants its numbers: 12 becomes 0, 0, 0, 12.
std::string big_endian(std::size_t in_value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(in_value >> shift);
    return bytes;
}

// The length counts the data alone, but the checksum covers the type as well.
std::string png_chunk(const std::string& in_type, const std::string& in_data) {
    const std::string body = in_type + in_data;
    return big_endian(in_data.size()) + body +
           big_endian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// Undoes the premultiplying with rounding: at alpha 128 a stored 64 becomes (64 * 255 + 64) / 128
// = 128. Alpha 0 is left out to avoid a division by zero.
std::array<unsigned char, 4> straight_rgba(std::uint32_t in_pixel) {
    const std::uint32_t alpha = in_pixel >> 24;
    const auto channel = [&](int shift) {
        const std::uint32_t value = (in_pixel >> shift) & 255;
        return static_cast<unsigned char>(alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<unsigned char>(alpha)};
}

} // namespace

canvas::canvas(int in_width, int in_height) {
    // The message spells out MAX_SIDE, so the two must change together.
    if (in_width > MAX_SIDE || in_height > MAX_SIDE) fail("a picture is larger than 4096 pixels");
    // A side of zero or less becomes one pixel. Copies of a canvas share this surface, so painting
    // on one shows in all.
    surface_ = {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(in_width, 1), std::max(in_height, 1)),
                cairo_surface_destroy};
}

std::uint32_t* canvas::row(int in_y) const {
    // The stride counts bytes and may exceed four per pixel, so it is applied before the cast.
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) + stride * in_y);
}

// Nothing is clipped, so the target needs a free pixel on all four sides. A 2x2 picture stamped at
// 5,5 fills 4 to 7 both ways, corners included.
void canvas::stamp(const canvas& in_other, int in_x, int in_y) {
    const int columns = in_other.width();
    for (int y = -1; y <= in_other.height(); ++y) {
        const std::uint32_t* from = in_other.row(std::clamp(y, 0, in_other.height() - 1));
        std::uint32_t* to = row(in_y + y) + in_x;
        std::copy_n(from, columns, to);
        to[-1] = from[0];
        to[columns] = from[columns - 1];
    }
}

std::string canvas::png(point in_units, double in_pixels_per_unit) const {
    constexpr unsigned char FILTER_LEFT = 1; // each byte less that of the pixel before it
    const int columns = width();
    std::vector<unsigned char> rows;
    rows.reserve(static_cast<std::size_t>(columns * 4 + 1) * height());
    for (int y = 0; y < height(); ++y) {
        rows.push_back(FILTER_LEFT);
        const std::uint32_t* pixels = row(y);
        // The filter starts afresh in each row, with zeros to the left of the first pixel.
        std::array<unsigned char, 4> left{};
        for (int x = 0; x < columns; ++x) {
            const auto rgba = straight_rgba(pixels[x]);
            // The difference wraps at 256, as the filter demands: 10 after 250 is stored as 16.
            for (std::size_t i = 0; i < rgba.size(); ++i) rows.push_back(static_cast<unsigned char>(rgba[i] - left[i]));
            left = rgba;
        }
    }
    // size goes in as the room available and comes back as the length used, hence the resize
    // afterwards.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size(), PNG_COMPRESSION);
    packed.resize(size);
    // 8 bits a channel, colour type 6 for RGBA, then the default compression, filter and no
    // interlacing. The braces keep the zero bytes, at which a literal would end.
    const std::string eight_bit_rgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + png_chunk("IHDR", big_endian(columns) + big_endian(height()) + eight_bit_rgba) +
           png_chunk("tEXt", std::string("Comment") + '\0' + size_comment(in_units, in_pixels_per_unit)) +
           png_chunk("IDAT", packed) + png_chunk("IEND", "");
}

std::string canvas::jpeg(point in_units, double in_pixels_per_unit) const {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    // The error manager must be set before the encoder is created.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = width();
    encoder.image_height = height();
    encoder.input_components = 4;
    // Matches the byte order of the pixels on a little-endian machine. As alpha is ignored and
    // colours are premultiplied, transparent parts come out black.
    encoder.in_color_space = JCS_EXT_BGRX;
    // Needs the colour space set above, and would overwrite the quality and sampling if it came
    // after them.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, JPEG_QUALITY, TRUE);
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1; // full colour detail along the ink
    jpeg_start_compress(&encoder, TRUE);
    const std::string comment = size_comment(in_units, in_pixels_per_unit);
    // A marker may only be written between the start and the first row.
    jpeg_write_marker(&encoder, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                      static_cast<unsigned>(comment.size()));
    for (int y = 0; y < height(); ++y) {
        auto* line = reinterpret_cast<JSAMPROW>(row(y));
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The library allocated the buffer with malloc, so it is copied before being freed here.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

} // namespace bake
