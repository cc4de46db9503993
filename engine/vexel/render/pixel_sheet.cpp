/*
 * Reads a picture's size from its header without decoding it, and hands out a sheet's pixels on
 * request. A sheet made from a file decodes it at each call of pixels, into the caller's buffer.
 * One made from a size alone holds its pixels, and the write methods fill them and note which rows
 * changed. Both kinds count towards one running total of bytes.
 */
#include "engine/vexel/render/pixel_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <utility>

#include "engine/runtime/log.h"
#include "engine/vexel/render/png_reader.h"

namespace engine {
namespace {

constexpr int MAX_SIDE = 8192;
constexpr std::size_t NOTE_REACH = 192;

// Follows construction and destruction only, so it needs no reset between games.
std::int64_t sheet_bytes = 0;

int big_endian_16(std::string_view in_file, std::size_t in_at) {
    return static_cast<std::uint8_t>(in_file[in_at]) << 8 | static_cast<std::uint8_t>(in_file[in_at + 1]);
}

// Walks a JPEG's segments to the one that starts the frame.
picture_header jpeg_size(std::string_view in_file) {
    // A segment's length counts its own two bytes but not the marker's, hence the extra 2. The
    // bound keeps the furthest read, at + 8, inside the file.
    for (std::size_t at = 2; at + 9 <= in_file.size(); at += 2 + big_endian_16(in_file, at + 2)) {
        const int marker = big_endian_16(in_file, at);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            return {big_endian_16(in_file, at + 7), big_endian_16(in_file, at + 5), {}};
        }
    }
    return {};
}

double note_value(std::string_view in_note, std::string_view in_key, double in_default) {
    double value = 0;
    if (const auto at = in_note.find(in_key); at != std::string_view::npos) {
        std::from_chars(in_note.data() + at + in_key.size(), in_note.data() + in_note.size(), value);
    }
    // A missing key, an unreadable number and a value of 0 or less all end up as the default.
    return value > 0 ? value : in_default;
}

} // namespace

std::optional<picture_header> picture_header::read(std::string_view in_file) {
    picture_header header;
    // PNG stores each side in 32 bits. The upper halves must be 0, so the 16 bits read below lose
    // nothing.
    if (in_file.size() >= 24 && in_file.starts_with("\x89PNG") && big_endian_16(in_file, 16) == 0 &&
        big_endian_16(in_file, 20) == 0) {
        header = {big_endian_16(in_file, 18), big_endian_16(in_file, 22), {}};
    } else if (in_file.starts_with("\xFF\xD8")) {
        header = jpeg_size(in_file);
    }
    if (std::min(header.width, header.height) <= 0 || std::max(header.width, header.height) > MAX_SIDE) {
        return std::nullopt;
    }
    // Baked pictures carry a comment such as "ppu=1.5 w=75 h=98;".
    std::string_view note = in_file.substr(0, NOTE_REACH);
    // Without "ppu=" the note becomes empty, and the size is that in pixels. With only "ppu=1.5",
    // a picture 150 pixels wide gets a width of 100.
    note.remove_prefix(std::min(note.find("ppu="), note.size()));
    note = note.substr(0, note.find(';'));
    const double density = note_value(note, "ppu=", 1);
    header.size = {note_value(note, " w=", header.width / density), note_value(note, " h=", header.height / density)};
    return header;
}

pixel_sheet::pixel_sheet(const picture_header& in_header, std::string_view in_file, std::string in_name)
    : width_(in_header.width), height_(in_header.height), texel_{1.0 / width_, 1.0 / height_}, layout_(layout::color),
      name_(std::move(in_name)), file_(in_file) {
    sheet_bytes += row_bytes() * height_;
}

pixel_sheet::pixel_sheet(int in_width, int in_height, layout in_layout)
    : width_(in_width), height_(in_height), texel_{1.0 / width_, 1.0 / height_}, layout_(in_layout) {
    pixels_.resize(row_bytes() * height_);
    sheet_bytes += row_bytes() * height_;
}

pixel_sheet::~pixel_sheet() { sheet_bytes -= row_bytes() * height_; }

std::int64_t pixel_sheet::live_bytes() { return sheet_bytes; }

void pixel_sheet::write_colors(const std::uint8_t* in_rgba) {
    premultiply(in_rgba, pixels_.size() / 4, pixels_.data());
    changed_rows_ = {0, height_};
}

// The rectangle must lie within the sheet, with its coverage packed row after row. Each value
// fills both bytes of its pixel.
void pixel_sheet::write_coverage(int in_x, int in_y, int in_width, int in_height, const std::uint8_t* in_coverage) {
    for (int row = 0; row < in_height; ++row) {
        std::uint8_t* target = &pixels_[(in_y + row) * row_bytes() + in_x * 2];
        for (int column = 0; column < in_width; ++column) {
            target[2 * column] = target[2 * column + 1] = *in_coverage++;
        }
    }
    // The range grows to span old and new rows, the end being exclusive: 4 to 8 joined by 3 rows
    // from 10 gives 4 to 13. An empty range is not merged, as its 0 would pull the start to the
    // top.
    const int first = has_changed_rows() ? std::min(changed_rows_.first, in_y) : in_y;
    changed_rows_ = {first, std::max(changed_rows_.second, in_y + in_height)};
}

std::pair<int, int> pixel_sheet::take_changed_rows() { return std::exchange(changed_rows_, {}); }

// The result points into the sheet or into the scratch buffer, so it lasts only while that one is
// left unchanged.
const std::uint8_t* pixel_sheet::pixels(std::vector<std::uint8_t>& out_scratch) const {
    if (file_.empty()) {
        return pixels_.data();
    }
    out_scratch.resize(row_bytes() * height_);
    if (read_png(file_, width_, height_, out_scratch.data())) {
        return out_scratch.data();
    }
    using surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())), 1), SDL_FreeSurface);
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Clears whatever the first attempt left behind, so a picture that fails here too comes out
    // fully transparent.
    out_scratch.assign(row_bytes() * height_, 0);
    // The pitch must match because the pixels are read as one unbroken run, without padding
    // between rows.
    if (decoded && decoded->w == width_ && decoded->h == height_ && decoded->pitch == row_bytes()) {
        premultiply(static_cast<const std::uint8_t*>(decoded->pixels), out_scratch.size() / 4, out_scratch.data());
    } else {
        report_problem("corrupt picture: " + name_);
    }
    return out_scratch.data();
}

} // namespace engine
