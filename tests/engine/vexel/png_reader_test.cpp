/*
 * Checks read_png and premultiply against a small PNG encoder kept here, so the expected pixels do
 * not depend on the code under test. every_level makes straight pixels, png_file filters, packs
 * and wraps them through chunk, and premultiplied works out what has to come back. png_options
 * varies the file, giving layouts read_png must accept and others it must refuse by returning
 * false. The last test goes through texture::from_bytes and the screen instead, where a palette
 * picture must draw and a damaged one must be reported.
 */
#include "engine/runtime/log.h"
#include "engine/vexel/render/png_reader.h"
#include "tests/support/display_test.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A picture in which every channel value meets every alpha: x is red, y is alpha.
constexpr int SIDE_PIXELS = 256;

std::vector<std::uint8_t> every_level(int in_channels) {
    std::vector<std::uint8_t> straight;
    for (int y = 0; y < SIDE_PIXELS; ++y) {
        for (int x = 0; x < SIDE_PIXELS; ++x) {
            const std::uint8_t rgba[] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(255 - x),
                                         static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(y)};
            // With three channels the alpha byte is dropped, so the result holds `in_channels`
            // bytes a pixel. The exclusive or lets blue take all 256 values within each row, hence
            // at each alpha.
            straight.insert(straight.end(), rgba, rgba + in_channels);
        }
    }
    return straight;
}

// PNG stores its numbers with the highest byte first: 256 becomes 00 00 01 00. The braces build
// the string from four characters, so zero bytes stay in it.
std::string big_endian(std::uint32_t in_value) {
    return {static_cast<char>(in_value >> 24), static_cast<char>(in_value >> 16), static_cast<char>(in_value >> 8),
            static_cast<char>(in_value)};
}

// The length counts the data alone, while the checksum covers the type as well. An empty chunk
// therefore still takes 12 bytes: length, type and checksum.
std::string chunk(const std::string& in_type, const std::string& in_data) {
    const std::string body = in_type + in_data;
    return big_endian(in_data.size()) + body +
           big_endian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// Picks the neighbour closest to left + up - up_left; the order of the comparisons settles ties,
// and the format fixes it. With left 10, up 25 and up_left 20 the guess is 15, the distances are
// 5, 10 and 5, and left wins over up_left.
int paeth(int in_left, int in_up, int in_up_left) {
    const int guess = in_left + in_up - in_up_left;
    const int left = std::abs(guess - in_left);
    const int up = std::abs(guess - in_up);
    const int up_left = std::abs(guess - in_up_left);
    return left <= up && left <= up_left ? in_left : up <= up_left ? in_up : in_up_left;
}

struct png_options {
    int channels = 4;
    // The filter of row y is `filter_of(y)`: -1 cycles through all five.
    int filter = -1;
    int idat_parts = 1;
    // Depth and interlace change the header only; the rows are still written as plain 8-bit ones.
    std::uint8_t bit_depth = 8;
    std::uint8_t interlace = 0;
    std::string extra_chunk;
};

// Encodes straight pixels with the filters a general encoder picks from.
std::string png_file(const std::vector<std::uint8_t>& in_straight, int in_width, int in_height,
                     const png_options& in_options) {
    const int pixel = in_options.channels;
    const int row_size = in_width * pixel;
    std::string rows;
    for (int y = 0; y < in_height; ++y) {
        const int kind = in_options.filter < 0 ? y % 5 : in_options.filter;
        rows += static_cast<char>(kind);
        // Takes a byte offset within the row, not a pixel index. Neighbours left of the row or
        // above the picture count as 0, as the PNG filters demand.
        const auto at = [&](int in_x, int in_y) -> int {
            return in_x < 0 || in_y < 0 ? 0 : in_straight[static_cast<std::size_t>(in_y * row_size + in_x)];
        };
        for (int x = 0; x < row_size; ++x) {
            const int left = at(x - pixel, y);
            const int up = at(x, y - 1);
            // The order is that of the filter kinds 0 to 4, so `kind` serves as the index. Guesses
            // come from unfiltered bytes, and the cast below wraps the difference: 5 - 10 is
            // stored as 251.
            const int guesses[] = {0, left, up, (left + up) / 2, paeth(left, up, at(x - pixel, y - 1))};
            // An unknown filter kind is written as it is, over unfiltered bytes, for the reader to refuse.
            rows += static_cast<char>(at(x, y) - (kind < 5 ? guesses[kind] : 0));
        }
    }
    // compressBound gives the worst case to allocate; compress2 then sets `size` to the bytes it
    // really wrote, and the rest is cut away.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size(),
              6);
    packed.resize(size);
    const char type = in_options.channels == 4 ? 6 : 2;
    std::string file = "\x89PNG\r\n\x1a\n" +
                       chunk("IHDR", big_endian(in_width) + big_endian(in_height) +
                                         std::string{static_cast<char>(in_options.bit_depth), type, 0, 0,
                                                     static_cast<char>(in_options.interlace)}) +
                       in_options.extra_chunk;
    // Rounding up yields at most `idat_parts` chunks and never a step of zero: 100 bytes in 5
    // parts go out as 21, 21, 21, 21 and 16.
    const std::size_t part = packed.size() / in_options.idat_parts + 1;
    for (std::size_t from = 0; from < packed.size(); from += part) file += chunk("IDAT", packed.substr(from, part));
    return file + chunk("IEND", "");
}

std::vector<std::uint8_t> premultiplied(const std::vector<std::uint8_t>& in_straight, int in_channels) {
    std::vector<std::uint8_t> expected;
    for (std::size_t at = 0; at < in_straight.size(); at += in_channels) {
        const int alpha = in_channels == 4 ? in_straight[at + 3] : 255;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 before the division rounds to the nearest level: 1 at alpha 128 gives 255
            // / 255 = 1, but at alpha 127 it gives 254 / 255 = 0. At alpha 255 the channel is
            // unchanged, so RGB pictures only gain an alpha byte.
            expected.push_back(static_cast<std::uint8_t>((in_straight[at + channel] * alpha + 127) / 255));
        }
        expected.push_back(static_cast<std::uint8_t>(alpha));
    }
    return expected;
}

TEST(png_reader, EveryFilterAndLevelComesOutPremultipliedAndRounded) {
    struct decoded_case {
        const char* name;
        png_options options;
    };
    const decoded_case cases[] = {
        {"rgba, all filters", {}},
        {"rgba, sub only, as the bake writes", {.filter = 1}},
        {"rgba, in several chunks", {.idat_parts = 5}},
        {"rgb, all filters", {.channels = 3}},
        {"rgb, paeth only", {.channels = 3, .filter = 4}},
        {"with a text chunk", {.extra_chunk = chunk("tEXt", std::string("Comment") + '\0' + "ppu=1;")}},
    };
    for (const decoded_case& each : cases) {
        const auto straight = every_level(each.options.channels);
        std::vector<std::uint8_t> out(4 * SIDE_PIXELS * SIDE_PIXELS);
        ASSERT_TRUE(
            read_png(png_file(straight, SIDE_PIXELS, SIDE_PIXELS, each.options), SIDE_PIXELS, SIDE_PIXELS, out.data()))
            << each.name;
        EXPECT_EQ(out, premultiplied(straight, each.options.channels)) << each.name;
    }

    // The same arithmetic has to hold when premultiply is called directly, without a file around
    // the pixels.
    const auto straight = every_level(4);
    std::vector<std::uint8_t> out(straight.size());
    premultiply(straight.data(), SIDE_PIXELS * SIDE_PIXELS, out.data());
    EXPECT_EQ(out, premultiplied(straight, 4));
}

TEST(png_reader, LeavesOtherKindsAndDamagedFilesToTheGeneralDecoder) {
    constexpr int WIDTH = 7;
    constexpr int HEIGHT = 5;
    const std::vector<std::uint8_t> straight(4 * WIDTH * HEIGHT, 200);
    const std::string good = png_file(straight, WIDTH, HEIGHT, {});
    std::string bad_check = good;
    // The signature takes 8 bytes and the IHDR chunk 25, so byte 40 is the last letter of the
    // first IDAT type. The chunk's checksum no longer matches it.
    bad_check[40] ^= 1;
    // The chunk checksums are right here, which leaves the filter byte as the only reason to
    // refuse.
    std::string bad_filter = png_file(straight, WIDTH, HEIGHT, {.filter = 5});
    struct refused_case {
        const char* name;
        std::string file;
        int width = WIDTH;
    };
    // The cut-off file loses the 12 bytes of IEND and 18 more of the IDAT before it. The first 33
    // bytes are just signature and header, so "no rows" has no IDAT at all.
    const refused_case cases[] = {
        {"sixteen bits", png_file(straight, WIDTH, HEIGHT, {.bit_depth = 16})},
        {"interlaced", png_file(straight, WIDTH, HEIGHT, {.interlace = 1})},
        {"a transparent colour", png_file(straight, WIDTH, HEIGHT, {.extra_chunk = chunk("tRNS", "\0\0")})},
        {"another size than its header", good, WIDTH + 1},
        {"a damaged chunk", bad_check},
        {"an unknown filter", bad_filter},
        {"cut off", good.substr(0, good.size() - 30)},
        {"no rows", good.substr(0, 33)},
    };
    // Sized for the widest case, so a reader that went by the passed width would still write
    // within the buffer.
    std::vector<std::uint8_t> out(4 * (WIDTH + 1) * HEIGHT);
    for (const refused_case& each : cases) {
        EXPECT_FALSE(read_png(each.file, each.width, HEIGHT, out.data())) << each.name;
    }
}

using png_drawing = display_test;

// A palette picture, as an editor may save one, still draws through the general decoder.
TEST_F(png_drawing, APaletteOrBrokenPictureFallsBackAsBefore) {
    const std::string palette = "\x89PNG\r\n\x1a\n" +
                                chunk("IHDR", big_endian(1) + big_endian(1) + std::string{8, 3, 0, 0, 0}) +
                                chunk("PLTE", "\x20\x80\xF0") +
                                [] {
                                    const std::string row(2, '\0'); // no filter, entry 0
                                    uLongf size = compressBound(row.size());
                                    std::string packed(size, '\0');
                                    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                                              reinterpret_cast<const Bytef*>(row.data()), row.size(), 6);
                                    packed.resize(size);
                                    return chunk("IDAT", packed);
                                }() +
                                chunk("IEND", "");
    screen->add_child(make<image>(texture::from_bytes(palette, "palette")))->set_scale(SIDE);
    EXPECT_EQ(shoot().pixel(4, 4), 0x2080F0U);

    std::string damaged = png_file(std::vector<std::uint8_t>(4 * 2 * 2, 255), 2, 2, {});
    // Counted from the end there are 12 bytes of IEND and 4 of the IDAT checksum; the byte hit is
    // the first of the four that close the zlib stream.
    damaged[damaged.size() - 20] ^= 0x55;
    // The palette picture has to go, or its colour would still be found at (4, 4).
    screen->remove_children();
    screen->add_child(make<image>(texture::from_bytes(damaged, "damaged")))->set_scale(SIDE);
    EXPECT_EQ(shoot().pixel(4, 4), 0U);
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("damaged")));
}

} // namespace
} // namespace engine
