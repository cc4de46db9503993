/*
 * Turns a request into letters, lines and pen positions in three steps. The text is first read
 * into letters, with markup taken out and each advance measured in ems. The typesetter then breaks
 * them into lines, trying smaller sizes while they do not fit, and at last places them in the box.
 * Because advances and line widths stay in ems, a new size needs new line breaks but no new
 * measuring. Placing must come after fitting, since it uses the final size and lines and replaces
 * the letters.
 */
#include "engine/vexel/text/text_layout.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/vexel/fonts.h"
#include "engine/vexel/text/utf8.h"
#include "engine/vexel/text/vector_face.h"

namespace engine {
namespace {

using letter = text_layout::letter;

// Automatic scaling does not go below this; a format that is already smaller is used as it is.
constexpr double MIN_SIZE = 6;
constexpr double SHRINK_STEP = 0.5;
// In ems: the tightest that leading can set lines, the ink of one line, and a space that a bitmap font lacks.
constexpr double MIN_PITCH = 1.08;
constexpr double INK_HEIGHT = 1;
constexpr double SPACE_ADVANCE = 0.3;
// Absorbs rounding errors, so that text which fills its box exactly still counts as fitting.
constexpr double TOLERANCE = 1e-6;

constexpr std::u32string_view NEVER_STARTS_A_LINE =
    U",.:;!?%)]}>、。，．：；！？％）］｝」』】》〉・…～ーぁぃぅぇぉっゃゅょァィゥェォッャュョ々”’";
constexpr std::u32string_view NEVER_ENDS_A_LINE = U"([{<（［｛「『【《〈“‘";
constexpr std::pair<std::string_view, char32_t> ENTITIES[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};

// Letters [first, end) and their width in ems.
struct line {
    int first = 0;
    int end = 0;
    // Counts the spaces that open the line but not those that end it, so that trailing blanks do
    // not shift aligned text.
    double width = 0;
};

// Applies the tag at the head of the text and takes it off; true when it breaks the line.
bool take_tag(std::string_view& io_text, std::vector<std::uint32_t>& io_colors) {
    // The caller has made sure that there is a '>'. Without one the tag would come out empty,
    // nothing would be taken off, and the loop in read_letters would not advance.
    const std::string_view tag = io_text.substr(0, io_text.find('>') + 1);
    io_text.remove_prefix(tag.size());
    if (tag.starts_with("<font")) {
        std::uint32_t color = io_colors.back();
        if (const auto hash = tag.find('#'); hash != std::string_view::npos) {
            // Reading stops at the first character that is no hex digit, such as the closing
            // quote; if there are no digits, the surrounding colour stays.
            std::from_chars(tag.data() + hash + 1, tag.data() + tag.size(), color, 16);
        }
        // Pushed even when the tag names no colour, so that its closing tag takes off its own
        // entry and not an outer one.
        io_colors.push_back(color);
    } else if (tag.starts_with("</font") && io_colors.size() > 1) {
        // The format's own colour at the bottom is kept, so surplus closing tags do no harm and
        // back() has an entry to return.
        io_colors.pop_back();
    }
    return tag.starts_with("<br");
}

char32_t take_html_character(std::string_view& io_text) {
    for (const auto& [spelling, character] : ENTITIES) {
        if (io_text.starts_with(spelling)) {
            io_text.remove_prefix(spelling.size());
            return character;
        }
    }
    // An ampersand that begins none of the known entities is read as an ordinary character.
    return take_character(io_text);
}

// Gives the advance in ems, or none when the font lacks the character. A newline counts as present
// with no width, so that it reaches break_lines instead of being listed as missing.
std::optional<double> advance_of(char32_t in_character, const bitmap_font* in_font) {
    if (in_character == '\n') {
        return 0;
    }
    if (!in_font) {
        return fonts::getInstance().face().advance(in_character);
    }
    if (const bitmap_font::glyph* glyph = in_font->find(in_character)) {
        return glyph->advance;
    }
    return in_character == ' ' ? std::optional(SPACE_ADVANCE) : std::nullopt;
}

void read_letters(const text_request& in_request, text_layout& out_layout) {
    std::vector<std::uint32_t> colors{in_request.format.color};
    for (std::string_view rest = in_request.text; !rest.empty();) {
        // Stays a newline when a tag breaks the line; other tags add no letter.
        char32_t character = '\n';
        // A '<' with no '>' anywhere after it is plain text.
        if (in_request.html && rest.front() == '<' && rest.find('>') != std::string_view::npos) {
            if (!take_tag(rest, colors)) {
                continue;
            }
        } else {
            character = in_request.html ? take_html_character(rest) : take_character(rest);
        }
        // Dropped so that "\r\n" gives one line break and not two.
        if (character == '\r') {
            continue;
        }
        character = character == '\t' ? U' ' : character;
        if (const auto advance = advance_of(character, in_request.font)) {
            out_layout.letters.push_back({character, colors.back(), *advance, {}});
        } else {
            // Listed once for each occurrence, so repeats are possible.
            out_layout.missing.push_back(character);
        }
    }
}

// Chinese and Japanese are written without spaces; Korean has them.
bool is_unspaced(char32_t in_character) {
    // Hangul syllables begin at 0xAC00, between the two ranges, and so break at spaces.
    return (in_character >= 0x2E80 && in_character < 0xA000) || (in_character >= 0xF900 && in_character < 0xFFF0);
}

bool may_break_between(char32_t in_before, char32_t in_after) {
    if (in_after == ' ' || in_before == ' ') {
        // The break comes after a run of spaces, not before or within it, so the blanks stay at
        // the end of the line they follow.
        return in_after != ' ';
    }
    return (is_unspaced(in_before) || is_unspaced(in_after)) &&
           NEVER_STARTS_A_LINE.find(in_after) == std::u32string_view::npos &&
           NEVER_ENDS_A_LINE.find(in_before) == std::u32string_view::npos;
}

// Whether a break before this letter would leave it alone, but for punctuation, on its paragraph's last line.
bool would_strand(const std::vector<letter>& in_letters, int in_at) {
    // Looks at the letter before, so the position must be at least 1; break_lines asks only past a
    // line's first letter.
    if (!is_unspaced(in_letters[in_at - 1].character) || !is_unspaced(in_letters[in_at].character)) {
        return false;
    }
    const auto next = std::find_if(in_letters.begin() + in_at + 1, in_letters.end(), [](const letter& in_letter) {
        return NEVER_STARTS_A_LINE.find(in_letter.character) == std::u32string_view::npos;
    });
    return next == in_letters.end() || next->character == '\n';
}

// Whether a break before this letter would part a number from the word before it, as "Round" from "1" or "Hard" from
// "30F": a number reads with the word it counts.
bool would_orphan_number(const std::vector<letter>& in_letters, int in_at) {
    const char32_t next = in_letters[in_at].character;
    if (next < '0' || next > '9') {
        return false;
    }
    // Skips the spaces between, so "Round 1" stays together, while "10 20" may part because a
    // digit comes before the gap.
    int before = in_at - 1;
    while (before >= 0 && in_letters[before].character == ' ') {
        --before;
    }
    if (before < 0) {
        return false;
    }
    const char32_t word_end = in_letters[before].character;
    return word_end != '\n' && (word_end < '0' || word_end > '9');
}

// Breaks greedily at a width in ems. A word wider than that is split if allowed, and otherwise overflows.
void break_lines(const std::vector<letter>& in_letters, double in_limit, bool in_split_words,
                 std::vector<line>& out_lines) {
    out_lines.clear();
    const int count = static_cast<int>(in_letters.size());
    line current;
    // The line as it would be if it ended at the latest permitted break. It is usable while its
    // end lies past the current line's start; after any break it no longer does, so it needs no
    // reset.
    line at_last_gap;
    double pen = 0;
    for (int at = 0; at < count; ++at) {
        const letter& next = in_letters[at];
        if (at > current.first && may_break_between(in_letters[at - 1].character, next.character) &&
            !would_strand(in_letters, at) && !would_orphan_number(in_letters, at)) {
            at_last_gap = {current.first, at, current.width};
        }
        // Spaces do not overflow but hang past the edge. With letters of 1 em, spaces of 0.3 and a
        // limit of 2.5, "aa bb" overflows at the first b (3.3), and the gap noted there gives the
        // line [0, 3) with width 2.
        const bool overflows = next.character != ' ' && pen + next.advance > in_limit + TOLERANCE;
        int resume = 0;
        if (next.character == '\n') {
            // Pushed even when empty, so blank lines keep their height. The newline itself belongs
            // to no line.
            out_lines.push_back({current.first, at, current.width});
            resume = at + 1;
        } else if (overflows && at_last_gap.end > current.first) {
            // Goes back to the gap; the letters after it are measured again on the next line.
            out_lines.push_back(at_last_gap);
            resume = at_last_gap.end;
        } else if (overflows && in_split_words && at > current.first) {
            // A line takes at least one letter before it is split, so even a letter wider than the
            // limit moves the loop forward.
            out_lines.push_back({current.first, at, current.width});
            resume = at;
        } else {
            pen += next.advance;
            current.width = next.character == ' ' ? current.width : pen;
            continue;
        }
        current = {resume, resume, 0};
        pen = 0;
        // The loop's own increment then lands on the letter to resume at.
        at = resume - 1;
    }
    // A newline at the very end opens no further line. Any text with letters still yields at least
    // one line, which depth() relies on.
    if (current.first < count) {
        out_lines.push_back({current.first, count, current.width});
    }
}

// The share of the free room that goes before the text.
double lead_share(text_align in_align) {
    return in_align == text_align::center                                    ? 0.5
           : in_align == text_align::right || in_align == text_align::bottom ? 1
                                                                             : 0;
}

// Finds the size and the lines for a text's letters, and then places them.
class typesetter {
public:
    // Leading is turned into ems of the requested size, so it shrinks along with the text. At size
    // 20 and a line height of 1.3, a leading of 4 gives a pitch of 1.5, while -10 would give 0.8
    // and is raised to 1.08. The size must not be zero, and line_height_ must be declared before
    // pitch_, which is computed from it.
    typesetter(const text_request& in_request, text_layout& io_layout)
        : request_(in_request), layout_(io_layout),
          line_height_(in_request.font ? in_request.font->line_height() : LINE_HEIGHT),
          pitch_(std::max(line_height_ + in_request.format.leading / in_request.format.size,
                          std::min(line_height_, MIN_PITCH))) {}

    void fit() {
        while (true) {
            // Words are split only on the last try, so a long word first makes the text shrink.
            const bool last_try = !request_.auto_scale || layout_.size - SHRINK_STEP < MIN_SIZE;
            break_lines(layout_.letters, request_.word_wrap ? request_.box.x / layout_.size : HUGE_VAL, last_try,
                        lines_);
            // Set before lines are dropped below, so it stays true for a text that loses some of
            // them.
            layout_.cut_off = is_too_tall() || widest() > request_.box.x + TOLERANCE;
            if (last_try || !layout_.cut_off) {
                break;
            }
            layout_.size -= SHRINK_STEP;
        }
        while (lines_.size() > 1 && is_too_tall()) {
            lines_.pop_back();
        }
    }

    void place() {
        const double height = depth(line_height_);
        // Negative when the full line height does not fit though the ink does: a height of 26 in a
        // box of 24 puts the top at -1, whatever the vertical alignment.
        const double spare = request_.box.y - height;
        // In a box tighter than the lines' full height the ink is kept inside by centring.
        const double top = spare * (spare < 0 ? 0.5 : lead_share(request_.format.valign));
        const double share = lead_share(request_.format.halign);
        layout_.bounds = {(request_.box.x - widest()) * share, top, widest(), height};
        // The letters' room: blanks that open a line hold no ink.
        double left = HUGE_VAL;
        double right = -HUGE_VAL;
        for (const line& each : lines_) {
            double blank = 0;
            for (int at = each.first; at < each.end && layout_.letters[at].character == ' '; ++at)
                blank += layout_.letters[at].advance;
            const double start = (request_.box.x - each.width * layout_.size) * share;
            left = std::min(left, start + blank * layout_.size);
            right = std::max(right, start + each.width * layout_.size);
        }
        // Fails when no line holds ink, as for a text of spaces; the bounds set above then remain.
        if (left < right) {
            layout_.bounds.x = left;
            layout_.bounds.width = right - left;
        }
        layout_.lines = static_cast<int>(lines_.size());

        std::vector<letter> placed;
        placed.reserve(layout_.letters.size());
        point pen{0, top};
        for (const line& each : lines_) {
            pen.x = (request_.box.x - each.width * layout_.size) * share;
            for (int at = each.first; at < each.end; ++at) {
                placed.push_back(layout_.letters[at]);
                placed.back().pen = pen;
                pen.x += placed.back().advance * layout_.size;
            }
            pen.y += pitch_ * layout_.size;
        }
        // Newlines and the letters of dropped lines are gone now, so the ranges in lines_ may no
        // longer match; nothing may use them after this.
        layout_.letters = std::move(placed);
    }

private:
    // The height of all lines, the last of them taken as so many ems.
    double depth(double in_last_line) const {
        // Needs at least one line, as the unsigned subtraction would wrap around at zero.
        return (static_cast<double>(lines_.size() - 1) * pitch_ + in_last_line) * layout_.size;
    }

    // Only the ink of the last line has to fit: two lines at size 10 with a pitch of 1.3 need 23
    // units, not 26.
    bool is_too_tall() const { return depth(INK_HEIGHT) > request_.box.y + TOLERANCE; }

    double widest() const {
        double width = 0;
        for (const line& each : lines_) {
            width = std::max(width, each.width);
        }
        return width * layout_.size;
    }

    const text_request& request_;
    text_layout& layout_;
    double line_height_;
    double pitch_;
    std::vector<line> lines_;
};

} // namespace

text_layout lay_out(const text_request& in_request) {
    text_layout layout;
    layout.size = in_request.format.size;
    // Later steps divide by the size, so a size of zero or less gives an empty layout.
    if (layout.size > 0) {
        read_letters(in_request, layout);
    }
    if (!layout.letters.empty()) {
        typesetter setter(in_request, layout);
        setter.fit();
        setter.place();
    }
    return layout;
}

} // namespace engine
