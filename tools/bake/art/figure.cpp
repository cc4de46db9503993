/*
 * Measures a drawing, folds it into a digest and samples animation tracks. Both tree walks go from
 * parent to child: the bounds carry the product of the matrices down to each shape, while the
 * digest records each node's own matrix. A shape's widths at a given magnification decide how far
 * its paint spreads beyond the outline.
 */
#include "tools/bake/art/figure.h"

#include <cmath>

namespace bake {
namespace {

constexpr double INK_GROWTH = 0.65;

void add_numbers(std::initializer_list<double> in_values, digest& out_digest) {
    for (const double value : in_values) out_digest.add(value);
}

void add_to_digest(const gradient& in_gradient, digest& out_digest) {
    for (const color& c : {in_gradient.top, in_gradient.bottom})
        add_numbers({c.red, c.green, c.blue, c.alpha}, out_digest);
}

void add_to_digest(const shape& in_shape, digest& out_digest) {
    for (const segment& each : in_shape.outline) {
        out_digest.add(static_cast<double>(each.kind));
        for (const point& p : each.points) add_numbers({p.x, p.y}, out_digest);
    }
    if (in_shape.fill) add_to_digest(*in_shape.fill, out_digest);
    add_to_digest(in_shape.line, out_digest);
    add_numbers({in_shape.line_width, in_shape.tube_width, in_shape.direction}, out_digest);
    for (const bool flag : {in_shape.radial, in_shape.shaded, in_shape.line_behind}) out_digest.add(flag ? 1.0 : 0.0);
}

double eased(const std::string& in_ease, double in_t) {
    if (in_ease == "smooth") return in_t * in_t * (3 - 2 * in_t);
    if (in_ease == "in") return in_t * in_t;
    if (in_ease == "out") return in_t * (2 - in_t);
    // "step" holds the earlier key's value until the next key; an unknown name runs linearly.
    return in_ease == "step" ? 0 : in_t;
}

} // namespace

double shape::line_width_at(double in_magnification) const {
    return line_width * (line.top == INK ? std::pow(in_magnification, INK_GROWTH) : in_magnification);
}

double shape::reach_at(double in_magnification) const {
    return (line_width_at(in_magnification) + tube_width * in_magnification) / 2;
}

box bounds_of(const node& in_node, const matrix& in_outer) {
    box bounds;
    if (!in_node.is_seen()) return bounds;
    const matrix transform = in_outer * in_node.transform;
    // Children are clipped to the shape, so its outline and paint alone set the bounds.
    if (in_node.form) {
        return bounds_of(in_node.form->outline, transform).grown(in_node.form->reach_at(transform.magnification()));
    }
    for (const node& child : in_node.children) bounds.add(bounds_of(child, transform));
    return bounds;
}

void add_to_digest(const node& in_node, digest& out_digest) {
    const matrix& m = in_node.transform;
    add_numbers({m.xx, m.yx, m.xy, m.yy, m.x0, m.y0, in_node.is_seen() ? in_node.opacity : 0}, out_digest);
    if (in_node.form) add_to_digest(*in_node.form, out_digest);
    // The count tells apart trees that hold the same nodes nested differently.
    out_digest.add(static_cast<double>(in_node.children.size()));
    for (const node& child : in_node.children) add_to_digest(child, out_digest);
}

double track::value_at(double in_fraction) const {
    if (in_fraction <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const point from = keys[i - 1];
        const point to = keys[i];
        // Needs keys in ascending order. Two keys at one time make a jump without a division by
        // zero, as the fraction is then not below `to.x`.
        if (in_fraction < to.x) return from.y + (to.y - from.y) * eased(ease, (in_fraction - from.x) / (to.x - from.x));
    }
    return keys.back().y;
}

} // namespace bake
