// The painting half of `canvas`: fills, ink, and the shade and rim light that make a flat shape look round.
#include "tools/bake/art/canvas.h"

#include <cmath>

namespace bake {
namespace {

constexpr double SMALLEST_SHADED = 9;
constexpr double SHADE_SHARE = 0.15; // of the shape's smaller side
// In the outline's own units, before scaling: a smaller side of 40 gives a depth of 6, while 60
// would give 9 and is held at 8.
constexpr double DEEPEST_SHADE = 8;
constexpr color SHADE{0.2, 0.08, 0.3, 0.17};
constexpr color RIM_LIGHT{1, 1, 1, 0.3};

/// Lines are stroked in pixels, not in the drawing's coordinates, so that a squashed shape keeps an even outline.
class painter {
public:
    painter(cairo_surface_t* in_surface, double in_density) : context_(cairo_create(in_surface)), density_(in_density) {
        cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
    }
    ~painter() { cairo_destroy(context_); }
    painter(const painter&) = delete;
    painter& operator=(const painter&) = delete;

    void paint(const node& in_node, const matrix& in_outer) {
        const matrix transform = in_outer * in_node.transform;
        if (!in_node.is_seen() || transform.magnification() < 1e-4) return;
        // An opaque node can go straight to the surface. Otherwise its parts are first drawn
        // together in a group and faded once, or overlapping parts would show through each other.
        if (in_node.opacity >= 1) return paint_content(in_node, transform);

        const box area = reach_of(in_node, in_outer);
        if (area.empty()) return;
        cairo_save(context_);
        // Floor of the left plus ceil of the width can end short of the right edge: 0.9 and 10.2
        // reach 11, not 11.1. The 3 spare pixels from reach_of cover this.
        cairo_rectangle(context_, std::floor(area.left), std::floor(area.top), std::ceil(area.width()),
                        std::ceil(area.height()));
        cairo_clip(context_);
        cairo_push_group(context_);
        paint_content(in_node, transform);
        cairo_pop_group_to_source(context_);
        cairo_paint_with_alpha(context_, in_node.opacity);
        cairo_restore(context_);
    }

private:
    /// The pixels that a node can touch.
    box reach_of(const node& in_node, const matrix& in_outer) const {
        const box units = bounds_of(in_node, matrix::scale(1 / density_, 1 / density_) * in_outer);
        if (units.empty()) return units;
        return box{units.left * density_, units.top * density_, units.right * density_, units.bottom * density_}.grown(
            3);
    }

    void paint_content(const node& in_node, const matrix& in_transform) {
        if (!in_node.form) {
            for (const node& child : in_node.children) paint(child, in_transform);
            return;
        }
        const shape& form = *in_node.form;
        if (form.outline.empty()) return;
        // Magnification is measured in drawing units and the line then turned back into pixels: at
        // density 1.5, a shape drawn twice as large has 3 / 1.5 = 2 here.
        const double magnification = in_transform.magnification() / density_;
        const double line = form.line_width_at(magnification) * density_;
        if (form.tube_width > 0) {
            const double tube = form.tube_width * magnification * density_;
            // The tube is two strokes of one outline: for a tube of 10 and a line of 2, a 12 wide
            // one in the line's paint and an 8 wide one over it, leaving 2 on each side. Without a
            // line the lower stroke has width 0 and is skipped.
            stroke(form, form.line, line > 0 ? tube + line : 0, in_transform);
            stroke(form, *form.fill, std::max(tube - line, tube * 0.3), in_transform);
            return;
        }
        if (form.line_behind) stroke(form, form.line, line, in_transform);
        if (form.fill) {
            trace(form.outline, in_transform);
            set_source(form, *form.fill, in_transform);
            cairo_fill(context_);
        }
        // Children and shading come after the fill and before a line in front, which then covers
        // the edge where they were clipped.
        if (form.shaded || !in_node.children.empty()) paint_inside(in_node, in_transform, line);
        if (!form.line_behind) stroke(form, form.line, line, in_transform);
    }

    void paint_inside(const node& in_node, const matrix& in_transform, double in_line) {
        const shape& form = *in_node.form;
        cairo_save(context_);
        trace(form.outline, in_transform);
        cairo_clip(context_);
        for (const node& child : in_node.children) paint(child, in_transform);
        const box own = bounds_of(form.outline);
        const double side = std::min(own.width(), own.height());
        if (form.shaded && side >= SMALLEST_SHADED) {
            // Half the line is added to each shift below because the inner half of the stroke
            // hides that much of the crescent.
            const double depth = std::min(side * SHADE_SHARE, DEEPEST_SHADE) * in_transform.magnification();
            // Y grows downwards, so a copy shifted up and left leaves the shade at the lower
            // right; the opposite shift puts the light at the upper left.
            crescent(form.outline, in_transform, point{-0.6, -0.8} * (depth + in_line / 2), SHADE);
            crescent(form.outline, in_transform, point{0.5, 0.85} * (depth * 0.4 + in_line / 2), RIM_LIGHT);
        }
        cairo_restore(context_);
    }

    /// Colours what a shifted copy of the outline leaves uncovered.
    void crescent(const path& in_outline, const matrix& in_transform, point in_shift, const color& in_color) {
        const box all = bounds_of(in_outline, in_transform).grown(2);
        trace(in_outline, matrix::move(in_shift) * in_transform);
        cairo_rectangle(context_, all.left, all.top, all.width(), all.height());
        // Under the even-odd rule the rectangle is filled except where the shifted outline
        // overlaps it. The clip set by paint_inside cuts this down to the shape, and the winding
        // rule is put back for the fills that follow.
        cairo_set_fill_rule(context_, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(context_, in_color.red, in_color.green, in_color.blue, in_color.alpha);
        cairo_fill(context_);
        cairo_set_fill_rule(context_, CAIRO_FILL_RULE_WINDING);
    }

    void stroke(const shape& in_shape, const gradient& in_paint, double in_width, const matrix& in_transform) {
        if (in_width <= 0) return;
        trace(in_shape.outline, in_transform);
        set_source(in_shape, in_paint, in_transform);
        cairo_set_line_width(context_, in_width);
        cairo_stroke(context_);
    }

    // Points are transformed here and the context's own matrix is left alone, so line widths stay
    // in pixels. The path is added to the current one; the fill, stroke or clip that follows
    // clears it.
    void trace(const path& in_path, const matrix& in_transform) {
        for (const segment& each : in_path) {
            const point a = in_transform * each.points[0];
            const point b = in_transform * each.points[1];
            const point to = in_transform * each.points[2];
            if (each.kind == segment::move)
                cairo_move_to(context_, to.x, to.y);
            else if (each.kind == segment::line)
                cairo_line_to(context_, to.x, to.y);
            else if (each.kind == segment::curve)
                cairo_curve_to(context_, a.x, a.y, b.x, b.y, to.x, to.y);
            else
                cairo_close_path(context_);
        }
    }

    void set_source(const shape& in_shape, const gradient& in_paint, const matrix& in_transform) {
        if (in_paint.top == in_paint.bottom) {
            cairo_set_source_rgba(context_, in_paint.top.red, in_paint.top.green, in_paint.top.blue,
                                  in_paint.top.alpha);
            return;
        }
        // The gradient is laid out on a square and stretched over the shape's box. Cairo keeps its numbers in fixed
        // point, which a unit square would be too coarse for.
        constexpr double HALF = 128;
        // The extra 0.01 keeps a flat outline's box from having a side of zero, which would leave
        // the matrix below without an inverse.
        const box area = bounds_of(in_shape.outline).grown(in_shape.tube_width / 2 + 0.01);
        const matrix m = in_transform * matrix::move(area.centre()) *
                         matrix::scale(area.width() / 2 / HALF, area.height() / 2 / HALF);
        cairo_matrix_t to_square{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
        // Cairo wants the matrix from the surface to the pattern, the reverse of the one built
        // above.
        cairo_matrix_invert(&to_square);
        const point from = polar(HALF, -in_shape.direction);
        cairo_pattern_t* pattern = in_shape.radial ? cairo_pattern_create_radial(0, 0, 0, 0, 0, HALF)
                                                   : cairo_pattern_create_linear(from.x, from.y, -from.x, -from.y);
        // A box too thin for a gradient gets its top colour at both stops, so the pattern needs no
        // matrix.
        const bool has_area = area.width() > 0.1 && area.height() > 0.1;
        if (has_area) cairo_pattern_set_matrix(pattern, &to_square);
        for (const auto& [offset, c] :
             {std::pair{0.0, in_paint.top}, {1.0, has_area ? in_paint.bottom : in_paint.top}}) {
            cairo_pattern_add_color_stop_rgba(pattern, offset, c.red, c.green, c.blue, c.alpha);
        }
        cairo_set_source(context_, pattern);
        cairo_pattern_destroy(pattern);
    }

    cairo_t* context_;
    double density_;
};

} // namespace

void canvas::paint(const node& in_drawing, const matrix& in_to_pixels) {
    // Cairo is told that pixels may have changed outside it, and flushed afterwards so that direct
    // reads see the finished drawing.
    cairo_surface_mark_dirty(surface_.get());
    painter(surface_.get(), in_to_pixels.magnification()).paint(in_drawing, in_to_pixels);
    cairo_surface_flush(surface_.get());
}

} // namespace bake
