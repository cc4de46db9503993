/*
 * Turns colour words into gradients of a top and a bottom colour. resolve takes a word apart in a
 * fixed order: ':' first, then '/', then a trailing '+' or '-', and what remains is a hex colour,
 * a recoloured word or a name from colors_. define resolves its words at once, so a colour must be
 * defined before others can build on it.
 */
#include "tools/bake/art/palette.h"

#include <charconv>

namespace bake {
namespace {

constexpr color LIGHT{1, 0.99, 0.94};
constexpr double LIGHTEN_STEP = 0.3;
constexpr double DARKEN_STEP = 0.25;

color parse_hex(std::string_view in_word) {
    std::string digits(in_word.substr(1));
    // Short forms double each digit, so f80 becomes ff8800, and a missing alpha is filled in as ff
    // below.
    if (digits.size() == 3 || digits.size() == 4) {
        digits.clear();
        for (const char c : in_word.substr(1)) digits += {c, c};
    }
    if (digits.size() == 6) digits += "ff";
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so ending early means a bad
    // word.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        fail("'" + std::string(in_word) + "' is not a colour");
    }
    const auto channel = [&](int shift) { return ((value >> shift) & 255) / 255.0; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

gradient mixed(gradient in_gradient, const color& in_with, double in_amount) {
    for (color* each : {&in_gradient.top, &in_gradient.bottom}) {
        each->red += (in_with.red - each->red) * in_amount;
        each->green += (in_with.green - each->green) * in_amount;
        each->blue += (in_with.blue - each->blue) * in_amount;
    }
    return in_gradient;
}

color faded(color in_color, double in_factor) {
    in_color.alpha *= in_factor;
    return in_color;
}

} // namespace

palette::palette() { colors_["ink"] = {INK, INK}; }

void palette::define(const words& in_parts) {
    if (in_parts.size() != 3 && in_parts.size() != 4) fail("expected 'color NAME TOP [BOTTOM]'");
    // With three parts the last is also the third, so one word supplies both ends; a named
    // gradient keeps its own top and bottom.
    const gradient value{resolve(in_parts[2]).top, resolve(in_parts.back()).bottom};
    if (!colors_.emplace(in_parts[1], value).second) fail("the colour '" + in_parts[1] + "' already exists");
}

gradient palette::resolve(std::string_view in_word, const recolorings& in_recolorings) const {
    return resolve(in_word, in_recolorings, in_recolorings.size());
}

gradient palette::resolve(std::string_view in_word, const recolorings& in_recolorings, std::size_t in_depth) const {
    const auto piece = [&](std::string_view word) { return resolve(word, in_recolorings, in_depth); };
    if (const std::size_t colon = in_word.find(':'); colon != std::string_view::npos) {
        const std::string_view top = in_word.substr(0, colon);
        const std::string_view bottom = in_word.substr(colon + 1);
        // 'none' borrows the other end's colour at alpha 0, so the gradient fades out without
        // changing its hue.
        return {top == "none" ? faded(piece(bottom).top, 0) : piece(top).top,
                bottom == "none" ? faded(piece(top).bottom, 0) : piece(bottom).bottom};
    }
    if (const std::size_t slash = in_word.find('/'); slash != std::string_view::npos) {
        const gradient solid = piece(in_word.substr(0, slash));
        const double opacity = to_number(in_word.substr(slash + 1));
        return {faded(solid.top, opacity), faded(solid.bottom, opacity)};
    }
    if (in_word.ends_with('+')) return mixed(piece(in_word.substr(0, in_word.size() - 1)), LIGHT, LIGHTEN_STEP);
    if (in_word.ends_with('-')) return mixed(piece(in_word.substr(0, in_word.size() - 1)), INK, DARKEN_STEP);
    if (in_word.starts_with('#')) return {parse_hex(in_word), parse_hex(in_word)};
    for (std::size_t depth = in_depth; depth-- > 0;) {
        for (const assignment& swap : in_recolorings[depth]) {
            // The swapped word is looked up only in levels further out. With gold>blue outside and
            // red>gold inside, red becomes blue, and a level holding both red>blue and blue>red
            // cannot loop.
            if (swap.key == in_word) return resolve(swap.value, in_recolorings, depth);
        }
    }
    const auto found = colors_.find(in_word);
    if (found == colors_.end()) fail("'" + std::string(in_word) + "' is neither a colour nor a known word");
    return found->second;
}

} // namespace bake
