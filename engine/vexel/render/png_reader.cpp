/*
 * Decodes a narrow kind of PNG straight into premultiplied RGBA. `read_chunks` checks the
 * container and gathers the compressed stream, which `read_png` inflates in one call into a buffer
 * of rows, each led by its filter byte. The rows are then taken from top to bottom: `unfilter`
 * restores one in place, and `premultiply` or `opaque_to_rgba` writes it to the output. That order
 * is needed because a row is restored from the one above it. A failure at any step gives false, by
 * which time some rows may already have been written.
 */
#include "engine/vexel/render/png_reader.h"

#include <libdeflate.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Pixels are handled as whole words with red in the lowest byte and alpha in the highest, and
// `big_endian_32` swaps without a test. Both hold only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view SIGNATURE{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t CHUNK_FRAME = 12; // length, type and check
enum color_type : std::uint8_t { RGB = 2, RGBA = 6 };
enum filter : std::uint8_t { NONE, SUB, UP, AVERAGE, PAETH };

// Goes through memcpy because chunk fields can stand at any alignment. The caller makes sure that
// four bytes are there.
std::uint32_t big_endian_32(const char* in_bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, in_bytes, sizeof value);
    return __builtin_bswap32(value);
}

// What the chunks say of the picture: its kind, and its compressed rows, one stream across all of its IDAT chunks.
struct chunks {
    std::uint8_t type = 0;
    // Views either the file itself or `joined` below, so a copy of this struct would still look
    // into the original's string.
    std::string_view stream;
    std::string joined;
};

// Walks the chunks up to IEND or the end of the data, verifying the check of each. The size in the
// header must equal the one the caller expects, since the output buffer was made for that.
bool read_chunks(std::string_view in_file, int in_width, int in_height, chunks& out_chunks) {
    if (!in_file.starts_with(SIGNATURE)) return false;
    bool has_header = false;
    std::vector<std::string_view> parts;
    for (std::size_t at = SIGNATURE.size(); at + CHUNK_FRAME <= in_file.size();) {
        const std::size_t length = big_endian_32(&in_file[at]);
        // The loop condition leaves at least 12 bytes here, so the subtraction cannot wrap, and no
        // sum with a huge length is formed that could overflow.
        if (length > in_file.size() - at - CHUNK_FRAME) return false;
        const std::string_view type = in_file.substr(at + 4, 4);
        const std::string_view data = in_file.substr(at + 8, length);
        // The check covers type and data but not the length. For a 13-byte header that is 17 bytes
        // from `at + 4`, with the stored check at `at + 21`.
        const std::string_view checked = in_file.substr(at + 4, length + 4);
        if (libdeflate_crc32(0, checked.data(), checked.size()) != big_endian_32(&in_file[at + 8 + length])) {
            return false;
        }
        at += length + CHUNK_FRAME;
        if (type == "IHDR" && length == 13) {
            const auto byte = [&](std::size_t in_at) { return static_cast<std::uint8_t>(data[in_at]); };
            out_chunks.type = byte(9);
            // Eight bits a channel, with the only compression and filtering there are, not interlaced.
            has_header = big_endian_32(&data[0]) == static_cast<std::uint32_t>(in_width) &&
                         big_endian_32(&data[4]) == static_cast<std::uint32_t>(in_height) && byte(8) == 8 &&
                         (out_chunks.type == RGB || out_chunks.type == RGBA) && byte(10) == 0 && byte(11) == 0 &&
                         byte(12) == 0;
            if (!has_header) return false;
        } else if (type == "IDAT") {
            parts.push_back(data);
        } else if (type == "IEND") {
            break;
        } else if (type == "PLTE" || type == "tRNS" || !has_header) {
            // Palette and transparency would change what the pixels mean, so they are refused.
            // Other kinds are skipped, but only once the header has been seen.
            return false;
        }
    }
    if (!has_header || parts.empty()) return false;
    if (parts.size() == 1) {
        out_chunks.stream = parts.front();
        return true;
    }
    // The zlib stream runs on across chunk borders, so several parts must be joined before
    // inflating; a single one is used where it lies.
    for (const std::string_view part : parts) out_chunks.joined += part;
    out_chunks.stream = out_chunks.joined;
    return true;
}

// Picks the neighbour nearest to left + up - up-left. With 10, 20 and 12 the guess is 18, the
// distances are 8, 2 and 6, and up wins. Ties go to left, then up; the format fixes that order.
int paeth(int in_left, int in_up, int in_up_left) {
    const int guess = in_left + in_up - in_up_left;
    const int to_left = std::abs(guess - in_left);
    const int to_up = std::abs(guess - in_up);
    const int to_up_left = std::abs(guess - in_up_left);
    if (to_left <= to_up && to_left <= to_up_left) return in_left;
    return to_up <= to_up_left ? in_up : in_up_left;
}

// The bake's filter on RGBA, a pixel at a time: the four bytes are added in one word, with no carry between them.
void undo_sub_rgba(std::uint8_t* io_row, std::size_t in_pixels) {
    constexpr std::uint32_t LOW_BITS = 0x7F7F7F7F;
    std::uint32_t left = 0;
    for (std::size_t at = 0; at < 4 * in_pixels; at += 4) {
        std::uint32_t difference = 0;
        std::memcpy(&difference, io_row + at, sizeof difference);
        // The low seven bits are added where they cannot leave their byte, and the top bit is put
        // in by exclusive or. For 0xFF + 0x02: 0x7F + 0x02 = 0x81, and flipping the top bit gives
        // 0x01.
        left = ((difference & LOW_BITS) + (left & LOW_BITS)) ^ ((difference ^ left) & ~LOW_BITS);
        std::memcpy(io_row + at, &left, sizeof left);
    }
}

// Undoes a row's filter in place, against the row above, already undone (zeros above the first).
bool unfilter(std::uint8_t in_filter, std::uint8_t* io_row, const std::uint8_t* in_above, std::size_t in_size,
              std::size_t in_pixel) {
    switch (in_filter) {
    case NONE: return true;
    case SUB:
        if (in_pixel == 4) return undo_sub_rgba(io_row, in_size / 4), true;
        // The first pixel has no left neighbour and stays as it is. Later bytes build on restored
        // ones, so the loop must run upwards.
        for (std::size_t at = in_pixel; at < in_size; ++at) io_row[at] += io_row[at - in_pixel];
        return true;
    case UP:
        for (std::size_t at = 0; at < in_size; ++at) io_row[at] += in_above[at];
        return true;
    case AVERAGE:
        for (std::size_t at = 0; at < in_size; ++at) {
            const int left = at < in_pixel ? 0 : io_row[at - in_pixel];
            // The sum is an int, so 200 and 100 average to 150 instead of wrapping at 256 first.
            io_row[at] += static_cast<std::uint8_t>((left + in_above[at]) / 2);
        }
        return true;
    case PAETH:
        for (std::size_t at = 0; at < in_size; ++at) {
            const bool is_first = at < in_pixel;
            io_row[at] += static_cast<std::uint8_t>(
                paeth(is_first ? 0 : io_row[at - in_pixel], in_above[at], is_first ? 0 : in_above[at - in_pixel]));
        }
        return true;
    default: return false;
    }
}

// Four pixels' straight words to premultiplied. Red and blue, then green and alpha, stand in the low bytes of 16-bit
// lanes, where (c a + 127) / 255 is (t + (t >> 8)) >> 8 with t = c a + 128; alpha joins green as 255, which scales to
// alpha itself.
template <class Words, class Lanes> Words premultiply_words(Words in_pixels) {
    Words alpha = in_pixels >> 24;
    alpha |= alpha << 16;
    const auto scale = [&](Words in_pair) {
        // For c = 200 and a = 128, t is 25728 and the result 100. The largest case, 255 by 255,
        // reaches 65407 and still fits the lane.
        const Lanes product = (Lanes)in_pair * (Lanes)alpha + 128;
        const Lanes rounded = (product + (product >> 8)) >> 8;
        return (Words)rounded;
    };
    return scale(in_pixels & 0x00FF00FF) | scale((in_pixels >> 8 & 0xFF) | 0x00FF0000) << 8;
}

// With alpha at 255 premultiplying would change nothing, so the colours are only copied.
void opaque_to_rgba(const std::uint8_t* in_rgb, std::size_t in_pixels, std::uint8_t* out_rgba) {
    for (std::size_t at = 0; at < in_pixels; ++at) {
        std::memcpy(out_rgba + 4 * at, in_rgb + 3 * at, 3);
        out_rgba[4 * at + 3] = 255;
    }
}

} // namespace

// Four pixels at a time, then the rest singly through the same arithmetic, so both round alike.
// Each group is loaded before it is stored, so input and output may be the same buffer.
void premultiply(const std::uint8_t* in_rgba, std::size_t in_pixels, std::uint8_t* out_rgba) {
    using words [[gnu::vector_size(16)]] = std::uint32_t;
    using lanes [[gnu::vector_size(16)]] = std::uint16_t;
    using word [[gnu::vector_size(4)]] = std::uint32_t;
    using lane_pair [[gnu::vector_size(4)]] = std::uint16_t;
    std::size_t at = 0;
    for (; at + 4 <= in_pixels; at += 4) {
        words pixels;
        std::memcpy(&pixels, in_rgba + 4 * at, sizeof pixels);
        pixels = premultiply_words<words, lanes>(pixels);
        std::memcpy(out_rgba + 4 * at, &pixels, sizeof pixels);
    }
    for (; at < in_pixels; ++at) {
        word pixel;
        std::memcpy(&pixel, in_rgba + 4 * at, sizeof pixel);
        pixel = premultiply_words<word, lane_pair>(pixel);
        std::memcpy(out_rgba + 4 * at, &pixel, sizeof pixel);
    }
}

bool read_png(std::string_view in_file, int in_width, int in_height, std::uint8_t* out_rgba) {
    chunks found;
    if (in_width <= 0 || in_height <= 0 || !read_chunks(in_file, in_width, in_height, found)) return false;
    const std::size_t pixel = found.type == RGBA ? 4 : 3;
    const std::size_t row_size = pixel * static_cast<std::size_t>(in_width);
    // One filter byte precedes each row: a 2 by 2 RGB picture takes (6 + 1) * 2 = 14 bytes.
    const std::size_t rows_size = (row_size + 1) * static_cast<std::size_t>(in_height);
    const auto rows = std::make_unique_for_overwrite<std::uint8_t[]>(rows_size);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // Without a place for the size that came out, only one of exactly this size is accepted.
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), found.stream.data(), found.stream.size(), rows.get(),
                                                rows_size, nullptr) != LIBDEFLATE_SUCCESS) {
        return false;
    }
    const std::vector<std::uint8_t> zeros(row_size, 0);
    const std::uint8_t* above = zeros.data();
    for (int y = 0; y < in_height; ++y) {
        std::uint8_t* const row = rows.get() + (row_size + 1) * static_cast<std::size_t>(y);
        if (!unfilter(row[0], row + 1, above, row_size, pixel)) return false;
        std::uint8_t* const target = out_rgba + 4 * static_cast<std::size_t>(in_width) * static_cast<std::size_t>(y);
        pixel == 4 ? premultiply(row + 1, in_width, target) : opaque_to_rgba(row + 1, in_width, target);
        // The next row needs this one unfiltered but still straight, which is why premultiplied
        // pixels go to the target and not back into `rows`.
        above = row + 1;
    }
    return true;
}

} // namespace engine
