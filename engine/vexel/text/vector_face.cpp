/*
 * Measures characters and draws their shapes through FreeType, keeping both results for later
 * calls. A picture that is not yet known is rasterized, grown if an outline is wanted, and packed
 * into the current page, row by row. When the pages run out, all known pictures are forgotten and
 * the generation rises, which tells holders to ask again. A face that failed to open gives no
 * advances and empty pictures.
 */
#include "engine/vexel/text/vector_face.h"

#include <ft2build.h>

#include <vector>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace engine {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int MAX_PAGES = 4;

} // namespace

struct vector_face::freetype {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The size last set on the face, in quarters of a pixel; it spares setting it again for each
    // glyph.
    int size = 0;
};

// A glyph's shape, one byte a pixel, with a transparent rim so that it can be smoothed without its neighbours.
struct vector_face::coverage {
    // The corner's offset from the pen on the baseline, rim included, with y growing downwards.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> levels;

    // Grows the shape by stamping a disc on every pixel of its edge. The rim must be wider than the radius.
    void spread(double in_radius) {
        // The disc holds how far each pixel lies inside the radius, times 255. For a radius of 1.5
        // that is 382 in the middle, 127 one pixel away and -127 two pixels away.
        const int reach = static_cast<int>(std::ceil(in_radius));
        std::vector<int> disc;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                disc.push_back(static_cast<int>((in_radius - std::hypot(x, y)) * 255));
            }
        }
        // Stamps go into a copy, so pixels that have just grown are not stamped in turn.
        std::vector<std::uint8_t> grown = levels;
        for (int at = 0; at < std::ssize(levels); ++at) {
            const int level = levels[at];
            // Empty pixels are ruled out first, so neighbours are read only around the shape,
            // where the rim keeps them inside the array. Pixels between four full neighbours add
            // nothing at the edge.
            if (level == 0 || (levels[at - 1] & levels[at + 1] & levels[at - width] & levels[at + width]) == 255) {
                continue;
            }
            const int* stamp = disc.data();
            for (int y = -reach; y <= reach; ++y) {
                std::uint8_t* row = &grown[at + y * width];
                for (int x = -reach; x <= reach; ++x) {
                    // Keeps the larger of the old and the stamped level, up to 255. An edge pixel
                    // of level 128 gives 255 one pixel away and 1 two pixels away at a radius of
                    // 1.5.
                    row[x] = static_cast<std::uint8_t>(std::clamp(*stamp++ + level, int{row[x]}, 255));
                }
            }
        }
        levels = std::move(grown);
    }
};

vector_face::vector_face(const std::string& in_path, int in_index) : freetype_(std::make_unique<freetype>()) {
    if (FT_Init_FreeType(&freetype_->library) == 0 &&
        FT_New_Face(freetype_->library, in_path.c_str(), in_index, &freetype_->face) != 0) {
        freetype_->face = nullptr;
    }
}

// Closing the library also discards the faces opened from it.
vector_face::~vector_face() { FT_Done_FreeType(freetype_->library); }

bool vector_face::is_open() const { return freetype_->face != nullptr; }

std::optional<double> vector_face::advance(char32_t in_character) {
    // The entry starts out empty and stays so for a character the face lacks, so that one is
    // looked up once too.
    const auto [entry, is_new] = advances_.try_emplace(in_character);
    if (is_new && is_open()) {
        const FT_UInt glyph = FT_Get_Char_Index(freetype_->face, in_character);
        FT_Fixed units = 0;
        // Glyph 0 stands for a missing character. Unscaled advances are in font units and do not
        // depend on the size last set for drawing.
        if (glyph != 0 && FT_Get_Advance(freetype_->face, glyph, FT_LOAD_NO_SCALE, &units) == 0) {
            entry->second = static_cast<double>(units) / freetype_->face->units_per_EM;
        }
    }
    return entry->second;
}

glyph_picture vector_face::picture(const request& in_request) {
    if (const auto found = pictures_.find(in_request); found != pictures_.end()) {
        return found->second;
    }
    // Storing may turn the page and clear pictures_, so the entry is made only afterwards.
    const glyph_picture drawn = store(rasterize(in_request));
    return pictures_[in_request] = drawn;
}

vector_face::coverage vector_face::rasterize(const request& in_request) {
    FT_Face face = freetype_->face;
    if (!face) {
        return {};
    }
    if (freetype_->size != in_request.size) {
        freetype_->size = in_request.size;
        // FreeType counts in 64ths, and at 72 dpi a point is a pixel: a size of 50 quarters
        // becomes 800, or 12.5 pixels.
        FT_Set_Char_Size(face, 0, in_request.size * 16, 72, 72);
    }
    if (FT_Load_Char(face, in_request.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // Moves the outline right by thirds of a pixel, which must happen before it is rendered.
    FT_Outline_Translate(&face->glyph->outline, in_request.phase * 64 / PHASES, 0);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 || bitmap.width == 0) {
        return {};
    }
    // The spread rounded up to whole pixels, plus one: a spread of 6 quarters reaches 2 pixels and
    // gets a rim of 3.
    const int rim = 1 + (in_request.spread + 3) / 4;
    const auto columns = static_cast<int>(bitmap.width);
    const auto rows = static_cast<int>(bitmap.rows);
    coverage shape{
        face->glyph->bitmap_left - rim, -face->glyph->bitmap_top - rim, columns + 2 * rim, rows + 2 * rim, {}};
    shape.levels.resize(shape.width * shape.height);
    for (int row = 0; row < rows; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, columns, &shape.levels[(row + rim) * shape.width + rim]);
    }
    if (in_request.spread > 0) {
        shape.spread(in_request.spread / 4.0);
    }
    return shape;
}

glyph_picture vector_face::store(const coverage& in_shape) {
    if (in_shape.levels.empty() || std::max(in_shape.width, in_shape.height) > PAGE_SIDE) {
        return {};
    }
    // A full row is closed before the height is checked, because the new row may no longer fit on
    // the page.
    if (row_x_ + in_shape.width > PAGE_SIDE) {
        row_y_ += row_height_;
        row_x_ = row_height_ = 0;
    }
    if (!page_ || row_y_ + in_shape.height > PAGE_SIDE) {
        turn_page();
    }
    page_->write_coverage(row_x_, row_y_, in_shape.width, in_shape.height, in_shape.levels.data());
    const auto area = [&in_shape](double in_x, double in_y) {
        return rect{in_x, in_y, static_cast<double>(in_shape.width), static_cast<double>(in_shape.height)};
    };
    glyph_picture stored{page_, area(row_x_, row_y_), area(in_shape.left, in_shape.top)};
    row_x_ += in_shape.width;
    row_height_ = std::max(row_height_, in_shape.height);
    return stored;
}

void vector_face::turn_page() {
    // Clearing drops the map's hold on the old pages; those still used by a picture elsewhere live
    // on through its shared pointer.
    if (++pages_ > MAX_PAGES) {
        pictures_.clear();
        pages_ = 1;
        ++generation_;
    }
    page_ = std::make_shared<pixel_sheet>(PAGE_SIDE, PAGE_SIDE, pixel_sheet::layout::coverage);
    row_x_ = row_y_ = row_height_ = 0;
}

} // namespace engine
