/*
 * Reads one shape statement: geometry first, then options and colours in free order. The first
 * word chooses between text, a table of shapes made from numbers, and path data, and the reader of
 * the geometry leaves an index at which the options start. Outline width and shading are settled
 * last, because they depend on the fill, the flags and the surroundings together.
 */
#include "tools/bake/art/shapes.h"

namespace bake {
namespace {

constexpr double INK_WIDTH = 3.5;

using numbers = std::vector<double>;

// Cuts off fractions and keeps a given count within 2 to 200, so 7.9 gives 7 and 1 gives 2. The
// default is used as it is.
int count_or(const numbers& in_values, std::size_t in_index, int in_default) {
    return in_index < in_values.size() ? std::clamp(static_cast<int>(in_values[in_index]), 2, 200) : in_default;
}

path blob_from(const numbers& in_values) {
    // The table lets 7 numbers through, as it checks only the range, so the odd count is caught
    // here.
    if (in_values.size() % 2 != 0) fail("a blob needs pairs of numbers");
    std::vector<point> points;
    for (std::size_t i = 0; i < in_values.size(); i += 2) points.push_back({in_values[i], in_values[i + 1]});
    return blob_path(points);
}

/// A shape that is given by a list of numbers.
struct numeric_shape {
    std::string_view keyword;
    // The builders index their numbers unchecked, so `fewest` must cover each index that they use
    // without a test.
    std::size_t fewest;
    std::size_t most;
    path (*build)(const numbers&);
};

constexpr numeric_shape NUMERIC_SHAPES[] = {
    {"rect", 4, 5,
     [](const numbers& n) {
         // The box takes two corners: `rect 10 20 30 40` reaches from 10,20 to 40,60.
         return rect_path({n[0], n[1], n[0] + n[2], n[1] + n[3]}, n.size() > 4 ? n[4] : 0);
     }},
    {"oval", 3, 4,
     [](const numbers& n) {
         // With three numbers, back() is n[2] again, so `oval 5 5 3` measures 3 both ways.
         return oval_path({n[0], n[1]}, {n[2], n.back()});
     }},
    {"star", 4, 5,
     [](const numbers& n) {
         return star_path({n[0], n[1]}, n[2], n[3], count_or(n, 4, 5));
     }},
    {"puff", 4, 5,
     [](const numbers& n) {
         return puff_path({n[0], n[1]}, {n[2], n[3]}, count_or(n, 4, 8));
     }},
    {"arc", 5, 5,
     [](const numbers& n) {
         return arc_path({n[0], n[1]}, n[2], n[3], n[4]);
     }},
    {"blob", 6, 400, blob_from},
};

const numeric_shape* find_numeric_shape(std::string_view in_keyword) {
    for (const numeric_shape& each : NUMERIC_SHAPES) {
        if (each.keyword == in_keyword) return &each;
    }
    return nullptr;
}

// `M10,20` and `z` pass, while `w=2` and `flat` fail on their letters. A longer word without a
// digit fails too, and so ends the path.
bool is_path_data(std::string_view in_word) {
    if (in_word.find_first_not_of("MLHVCSQTZmlhvcsqtz0123456789.,- ") != std::string_view::npos) return false;
    return in_word.size() == 1 || in_word.find_first_of("0123456789") != std::string_view::npos;
}

/// Reads the geometry at the front of the statement and moves `out_next` past it.
path read_outline(const words& in_parts, std::size_t& out_next) {
    const std::string& keyword = in_parts[0];
    if (keyword == "text") {
        if (in_parts.size() < 5) fail("expected 'text \"LETTERS\" x y size'");
        out_next = 5;
        return text_path(unquote(in_parts[1]), {to_number(in_parts[2]), to_number(in_parts[3])},
                         to_number(in_parts[4]));
    }
    if (const numeric_shape* kind = find_numeric_shape(keyword)) {
        numbers values;
        // Stops at the first word that is no number, which is where the options begin.
        for (out_next = 1; out_next < in_parts.size() && as_number(in_parts[out_next]); ++out_next) {
            values.push_back(to_number(in_parts[out_next]));
        }
        if (values.size() < kind->fewest || values.size() > kind->most) {
            fail("'" + keyword + "' cannot take " + std::to_string(values.size()) + " numbers");
        }
        return kind->build(values);
    }
    std::string data;
    // Without `sym` the first word is itself path data, so reading starts at 0.
    for (out_next = keyword == "sym" ? 1 : 0; out_next < in_parts.size() && is_path_data(in_parts[out_next]);
         ++out_next) {
        data += in_parts[out_next] + " ";
    }
    return keyword == "sym" ? symmetric_path(svg_path(data)) : svg_path(data);
}

// Takes the colours of the tint but multiplies the opacities: 0.5 under a tint of 0.8 becomes 0.4,
// and the faded end of a glow stays at 0.
gradient tinted(const gradient& in_gradient, gradient in_tint) {
    in_tint.top.alpha *= in_gradient.top.alpha;
    in_tint.bottom.alpha *= in_gradient.bottom.alpha;
    return in_tint;
}

} // namespace

bool is_shape_keyword(std::string_view in_word) {
    return in_word.starts_with('M') || in_word == "sym" || in_word == "text" || find_numeric_shape(in_word) != nullptr;
}

// The statement needs at least one word, and `colors` must be set as soon as a colour is named.
shape read_shape(const words& in_parts, const shape_context& in_context) {
    const auto resolve = [&](std::string_view word) { return in_context.colors->resolve(word, in_context.swaps); };
    shape result;
    std::size_t next = 0;
    result.outline = read_outline(in_parts, next);
    result.line_behind = in_parts[0] == "text";

    std::optional<double> width;
    std::set<std::string_view> flags;
    for (; next < in_parts.size(); ++next) {
        const std::string& word = in_parts[next];
        // A word that is no assignment gets an empty key, matches none of the options and is taken
        // as the fill. So is an assignment with an unknown key.
        const assignment option = as_assignment(word).value_or(assignment{});
        if (word == "flat" || word == "plain" || word == "glow" || word == "radial")
            flags.insert(word);
        else if (option.key == "w")
            width = to_number(option.value);
        else if (option.key == "tube")
            result.tube_width = to_number(option.value);
        else if (option.key == "dir")
            result.direction = to_number(option.value);
        else if (option.key == "line")
            result.line = resolve(option.value);
        else
            result.fill = resolve(word);
    }
    if (!result.fill && (result.tube_width > 0 || flags.contains("glow"))) fail("a tube or glow needs a colour");
    // Fades the bottom before the opacity test below, which thus sees the glow as it will be
    // drawn.
    if (flags.contains("glow")) result.fill->bottom.alpha = 0;
    result.radial = flags.contains("glow") || flags.contains("radial");

    const bool solid = result.fill && result.fill->is_opaque() && result.fill->top != INK && !flags.contains("flat") &&
                       !in_context.is_marking;
    // An explicit `w=` wins. Otherwise solid shapes, shapes without fill and those with a line
    // colour other than INK get 3.5, and the rest get no line.
    result.line_width = width.value_or(solid || !result.fill || result.line.top != INK ? INK_WIDTH : 0);
    result.shaded = solid && !flags.contains("plain") && !result.line_behind && !in_context.tint;
    // Comes after the choice of line width, so a translucent tint does not take away an outline.
    if (in_context.tint) {
        if (result.fill) result.fill = tinted(*result.fill, *in_context.tint);
        result.line = tinted(result.line, *in_context.tint);
    }
    return result;
}

} // namespace bake
