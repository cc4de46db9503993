/*
 * Keeps a text with its format and box, and lays it out only when a size, a bound or a drawing is
 * asked for. Setters pass through one helper that drops the cached layout and glyphs, and a new
 * revision of the font registry also makes the cache stale. Drawing takes either the quads of a
 * bitmap font, straight from the layout, or pictures from the vector face that are cached for the
 * scale on screen. An audit reports missing glyphs, leftover markers and text that fits badly.
 */
#include "engine/vexel/text_field.h"

#include <cstdio>

#include "engine/runtime/log.h"
#include "engine/vexel/fonts.h"
#include "engine/vexel/render/batcher.h"
#include "engine/vexel/text/text_layout.h"
#include "engine/vexel/text/vector_face.h"

namespace engine {
namespace {

// The audit's limit for shrunken text; it does not affect the layout.
constexpr double MIN_READABLE_SIZE = 16;
// In pixels: larger glyphs are magnified, and from PHASE_LIMIT up whole pixels are fine enough for spacing.
constexpr double MAX_GLYPH_SIZE = 400;
constexpr double PHASE_LIMIT = 40;
// While a text is being scaled, its glyphs are drawn anew only when they are off by this factor.
constexpr double STRETCH_LIMIT = 1.6;

// Finds a single digit in braces, so "{0}" counts but "{10}" and "{name}" do not.
bool holds_marker(std::string_view in_text) {
    for (auto at = in_text.find('{'); at != std::string_view::npos; at = in_text.find('{', at + 1)) {
        if (at + 2 < in_text.size() && in_text[at + 1] >= '0' && in_text[at + 1] <= '9' && in_text[at + 2] == '}') {
            return true;
        }
    }
    return false;
}

// At least 1, so a very thin outline does not round to 0, which would mean no growth at all.
int quarters(double in_pixels) { return std::max(1, static_cast<int>(std::lround(in_pixels * 4))); }

} // namespace

// The layout, and the glyphs as they were last drawn.
struct text_field::cache {
    // The picture's box is in pixels at the cache's density, measured from the field's origin and
    // no longer from the pen.
    struct tinted_glyph {
        glyph_picture picture;
        std::uint32_t color = 0;
    };

    text_layout layout;
    ref<bitmap_font> font;
    int fonts_revision = 0;
    std::vector<tinted_glyph> glyphs;
    // Pixels per unit: of the glyphs, and of the field when it was last drawn.
    double density = 0;
    double last_density = 0;
    // The face's generation when the glyphs were taken; a difference means that its pages have
    // been given up since.
    int face_generation = 0;

    // Appends every letter, plain or grown by a share of the size and in one colour.
    void add_glyphs(vector_face& in_face, double in_spread, std::optional<std::uint32_t> in_color) {
        const double size = layout.size * density;
        const int phases = size < PHASE_LIMIT ? vector_face::PHASES : 1;
        for (const auto& letter : layout.letters) {
            // Splits the pen into a whole pixel and a phase. At a density of 1 with 3 phases, a
            // pen at 10.4 gives 31 steps: pixel 10 and phase 1. Rounding down keeps the phase in
            // range left of the origin too, where -1 step is pixel -1 and phase 2.
            const double steps = std::round(letter.pen.x * density * phases);
            const double left = std::floor(steps / phases);
            glyph_picture picture =
                in_face.picture({letter.character, quarters(size), in_spread > 0 ? quarters(size * in_spread) : 0,
                                 static_cast<int>(steps - left * phases)});
            if (picture.page) {
                picture.box.x += left;
                // From the top of the line down to the baseline, on a whole pixel: at a size of 20
                // pixels and a pen at 0, 20.4 becomes 20.
                picture.box.y += std::round(letter.pen.y * density + BASELINE * size);
                glyphs.push_back({std::move(picture), in_color.value_or(letter.color)});
            }
        }
    }
};

text_field::text_field(double in_width, double in_height, std::string in_text, text_format in_format)
    : text_(std::move(in_text)), format_(std::move(in_format)), box_{in_width, in_height} {
    ask_audit();
}

text_field::~text_field() = default;

void text_field::on_dispose() {
    cache_.reset();
    display_object::on_dispose();
}

template <class Field, class Value> void text_field::change(Field& io_field, const Value& in_value) {
    // Setting an equal value keeps the cache and does not call for another audit. Any real change
    // drops the whole layout, even a colour, because the letters carry theirs.
    if (io_field != in_value) {
        io_field = in_value;
        cache_.reset();
        audited_ = false;
        ask_audit();
    }
}

void text_field::set_text(std::string_view in_text) { change(text_, in_text); }
void text_field::set_format(const text_format& in_format) { change(format_, in_format); }
void text_field::set_font(std::string_view in_font) { change(format_.font, in_font); }
void text_field::set_font_size(double in_size) { change(format_.size, in_size); }
void text_field::set_color(std::uint32_t in_color) { change(format_.color, in_color); }
void text_field::set_halign(text_align in_align) { change(format_.halign, in_align); }
void text_field::set_valign(text_align in_align) { change(format_.valign, in_align); }
void text_field::set_leading(double in_leading) { change(format_.leading, in_leading); }
void text_field::set_auto_scale(bool in_auto_scale) { change(auto_scale_, in_auto_scale); }
void text_field::set_word_wrap(bool in_word_wrap) { change(word_wrap_, in_word_wrap); }
void text_field::set_html(bool in_html) { change(html_, in_html); }
void text_field::set_width(double in_width) {
    // The box is in the field's own units, so the scale is divided out: a width of 100 at a scale
    // of 2 makes a box of 50. A scale of zero cannot be divided by, and the width is then taken as
    // given.
    change(box_.x, scale_x() == 0 ? in_width : in_width / std::abs(scale_x()));
}
void text_field::set_height(double in_height) {
    change(box_.y, scale_y() == 0 ? in_height : in_height / std::abs(scale_y()));
}

void text_field::set_outline(std::optional<std::uint32_t> in_color, double in_thickness) {
    change(outline_, in_color);
    change(outline_thickness_, in_thickness);
}

// Rebuilds the cache if needed, even though it is const. The reference holds until the next change
// or relayout, so don't keep it across a setter.
text_field::cache& text_field::laid_out() const {
    const fonts& registry = fonts::getInstance();
    if (!cache_ || cache_->fonts_revision != registry.revision()) {
        cache_ = std::make_unique<cache>();
        cache_->fonts_revision = registry.revision();
        cache_->font = registry.find_bitmap_font(format_.font);
        // Without a bitmap font of that name the pointer is null, which selects the vector face
        // here and in draw().
        cache_->layout = lay_out({text_, format_, cache_->font.get(), box_, auto_scale_, word_wrap_, html_});
    }
    return *cache_;
}

rect text_field::text_bounds() const { return laid_out().layout.bounds; }

double text_field::fitted_size() const { return laid_out().layout.size; }

int text_field::num_lines() const { return laid_out().layout.lines; }

node_description text_field::describe() const {
    return {text_.empty() ? node_kind::other : node_kind::text, format_.font, text_};
}

std::optional<rect> text_field::content_bounds(const matrix& in_map) const {
    // The whole box counts, not just the part that the letters cover.
    return in_map.apply(rect{0, 0, box_.x, box_.y});
}

void text_field::audit() {
    if (audited_ || text_.empty()) {
        return;
    }
    // Cleared again by change(), so each state of the text is reported once; a relayout caused by
    // new fonts alone does not repeat the reports.
    audited_ = true;
    const text_layout& layout = laid_out().layout;
    for (const char32_t character : layout.missing) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
        report_problem("missing glyph: " + std::string(code) + " in " + format_.font);
    }
    if (holds_marker(text_)) {
        report_problem("text holds a marker: " + text_);
    }
    if (layout.cut_off) {
        report_problem("text cut off: " + text_);
    } else if (layout.size < std::min(format_.size, MIN_READABLE_SIZE)) {
        report_problem("text shrank under 16 units: " + text_);
    }
}

void text_field::draw(batcher& in_batcher, const draw_state& in_state) {
    if (text_.empty()) {
        return;
    }
    // Must come before draw_vector_glyphs, which uses the cache without checking it.
    const cache& current = laid_out();
    if (!current.font) {
        draw_vector_glyphs(in_batcher, in_state);
        return;
    }
    const double size = current.layout.size;
    pixel_sheet* sheet = current.font->picture()->sheet().get();
    for (const auto& letter : current.layout.letters) {
        // A space that the font lacks has an advance in the layout but no glyph, so it is passed
        // over here.
        if (const bitmap_font::glyph* glyph = current.font->find(letter.character)) {
            // Glyph boxes are in ems: they are scaled by the fitted size and moved to the pen at
            // the top of the line.
            const rect box = matrix{size, 0, 0, size, letter.pen.x, letter.pen.y}.apply(glyph->box);
            in_batcher.add_quad(sheet, glyph->source, box, in_state, letter.color);
        }
    }
}

// Glyphs are drawn at the size they have on screen and laid on whole pixels, which is what keeps them sharp.
void text_field::draw_vector_glyphs(batcher& in_batcher, const draw_state& in_state) {
    cache& current = *cache_;
    const matrix& map = in_state.map;
    // Pixels per unit along the more enlarged axis, capped so that no glyph is drawn above 400
    // pixels: at a size of 50 the density stops at 8.
    const double wanted =
        std::min(std::max(std::hypot(map.a, map.b), std::hypot(map.c, map.d)), MAX_GLYPH_SIZE / current.layout.size);
    // Written as a negation so that it also stops a scale that is not a number.
    if (!(wanted > 0)) {
        return;
    }
    vector_face& face = fonts::getInstance().face();
    const auto close = [wanted](double in_density) { return std::abs(in_density - wanted) < wanted * 1e-6; };
    // The scale is the same as at the last drawing, so it is not being animated at the moment.
    const bool settled = close(current.last_density);
    const bool stretched = wanted > current.density * STRETCH_LIMIT || wanted < current.density / STRETCH_LIMIT;
    current.last_density = wanted;
    // Glyphs made for a density of 1 are stretched while the scale moves to 1.5 and drawn anew
    // once it rests there, or at once beyond 1.6. The first drawing starts from a density of 0,
    // which counts as stretched.
    if ((settled && !close(current.density)) || stretched || current.face_generation != face.generation()) {
        current.density = wanted;
        // Noted before any glyph is added: if the pages are given up during the work, the
        // generations differ and the next drawing starts over.
        current.face_generation = face.generation();
        current.glyphs.clear();
        if (outline_) {
            // Added first, so that the plain letters are drawn over their outline.
            current.add_glyphs(face, outline_thickness_, outline_);
        }
        current.add_glyphs(face, 0, std::nullopt);
    }

    draw_state state = in_state;
    // The glyph boxes are already in pixels, so the density is divided out before the map applies
    // its own scale.
    state.map = map * matrix{1 / current.density, 0, 0, 1 / current.density, 0, 0};
    // Whole pixels help only where glyph pixels match those of the screen, so text that is rotated
    // or still stretched keeps its exact position.
    if (map.b == 0 && close(current.density)) {
        state.map.tx = std::round(map.tx);
        state.map.ty = std::round(map.ty);
    }
    for (const auto& [picture, color] : current.glyphs) {
        in_batcher.add_quad(picture.page.get(), picture.source, picture.box, state, color);
    }
}

} // namespace engine
