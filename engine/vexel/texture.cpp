/*
 * Builds textures from encoded files, single colours or raw pixels, and cuts regions out of them.
 * Each one is a view: a shared pixel sheet, a source rectangle in that sheet's pixels and a size
 * in logical units. The factories go through whole_of(), which covers the full sheet, while
 * region() shares the sheet and narrows the rectangle.
 */
#include "engine/vexel/texture.h"

#include <array>

#include "engine/runtime/log.h"
#include "engine/vexel/render/pixel_sheet.h"

namespace engine {
namespace {

texture* whole_of(const std::shared_ptr<pixel_sheet>& in_sheet, point in_size, std::string in_name) {
    const rect pixels{0, 0, static_cast<double>(in_sheet->width()), static_cast<double>(in_sheet->height())};
    return make<texture>(in_sheet, pixels, in_size, std::move(in_name));
}

std::shared_ptr<pixel_sheet> color_sheet(int in_width, int in_height, const std::uint8_t* in_rgba) {
    auto sheet = std::make_shared<pixel_sheet>(in_width, in_height, pixel_sheet::layout::color);
    sheet->write_colors(in_rgba);
    return sheet;
}

} // namespace

texture* texture::from_bytes(std::string_view in_bytes, std::string in_name) {
    const auto header = picture_header::read(in_bytes);
    if (!header) {
        report_problem("corrupt picture: " + in_name);
        return nullptr;
    }
    return whole_of(std::make_shared<pixel_sheet>(*header, in_bytes, in_name), header->size, in_name);
}

texture* texture::from_color(double in_width, double in_height, std::uint32_t in_color, std::string in_name) {
    // One pixel is enough, since the texture stretches it over the requested size. 0xFF8000
    // becomes 255, 128, 0 with an opaque alpha.
    const std::array<std::uint8_t, 4> pixel{static_cast<std::uint8_t>(in_color >> 16),
                                            static_cast<std::uint8_t>(in_color >> 8),
                                            static_cast<std::uint8_t>(in_color), 255};
    return whole_of(color_sheet(1, 1, pixel.data()), {in_width, in_height}, std::move(in_name));
}

texture* texture::from_pixels(int in_width, int in_height, std::span<const std::uint8_t> in_rgba, std::string in_name) {
    // The product is worked out in ptrdiff_t rather than int. A picture of 2 by 3 pixels needs
    // exactly 24 bytes.
    if (in_width <= 0 || in_height <= 0 || std::ssize(in_rgba) != std::ptrdiff_t{4} * in_width * in_height) {
        return nullptr;
    }
    const point size{static_cast<double>(in_width), static_cast<double>(in_height)};
    return whole_of(color_sheet(in_width, in_height, in_rgba.data()), size, std::move(in_name));
}

texture::texture(std::shared_ptr<pixel_sheet> in_sheet, rect in_source, point in_size, std::string in_name)
    : sheet_(std::move(in_sheet)), source_(in_source), box_{0, 0, in_size.x, in_size.y}, name_(std::move(in_name)) {
    // Without a sheet the coordinates stay zero.
    if (sheet_) {
        const point texel = sheet_->texel();
        source_coordinates_ = {{0, 0, static_cast<float>(source_.x * texel.x), static_cast<float>(source_.y * texel.y)},
                               {0, 0, static_cast<float>(source_.width * texel.x), 0},
                               {0, 0, 0, static_cast<float>(source_.height * texel.y)}};
    }
}

texture* texture::region(const rect& in_area) const {
    return make<texture>(sheet_, source_of(in_area), point{in_area.width, in_area.height}, name_);
}

rect texture::source_of(const rect& in_area) const {
    // An empty box gives no scale to divide by, so the whole source is returned.
    if (box().is_empty()) {
        return source_;
    }
    // Scales units to pixels, then shifts by the source's corner. With a 100 by 50 box over the
    // source {10, 20, 200, 100}, the area {5, 5, 10, 10} becomes {20, 30, 20, 20}.
    return matrix{source_.width / box_.width, 0, 0, source_.height / box_.height, source_.x, source_.y}.apply(in_area);
}

std::int64_t texture::live_bytes() { return pixel_sheet::live_bytes(); }

} // namespace engine
