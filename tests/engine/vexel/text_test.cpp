/*
 * Lays out and draws text fields, then checks line breaks, fitted sizes, reported problems and the
 * pixels themselves. Layout tests read num_lines, fitted_size and text_bounds straight from the
 * field, while drawing tests take a screenshot and measure it with ink_of or compare it whole with
 * another. Problems are gathered only once turn has run a frame, so those tests call it before
 * they look. Fields pile up on the same screen within a test, which does not disturb the layout
 * figures.
 */
#include "engine/runtime/log.h"
#include "engine/vexel/fonts.h"
#include "engine/vexel/text_field.h"
#include "tests/support/display_test.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class text : public display_test {
protected:
    text_field* add_text(const std::string& in_text, double in_width, double in_height, double in_size = 20) {
        return screen->add_child(make<text_field>(in_width, in_height, in_text, text_format{"", in_size, 0xFFFFFF}));
    }

    // The box around all pixels of exactly one colour.
    rect ink_of(std::uint32_t in_color) {
        // Blended edge pixels differ from the colour and are left out, so the box may fall
        // slightly inside the letter; the callers allow for that. If no pixel matches, a default
        // rect comes back.
        const screenshot shot = shoot();
        std::optional<rect> box;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const rect pixel{1.0 * x, 1.0 * y, 1, 1};
                if (shot.pixel(x, y) == in_color) box = box ? box->united(pixel) : pixel;
            }
        }
        return box.value_or(rect{});
    }
};

TEST_F(text, LinesBreakAtSpacesAndBetweenIdeographs) {
    const struct {
        const char* words;
        int lines;
    } cases[] = {
        {"", 0},
        {"one two three", 2},
        {"one\n\ntwo", 3},
        {"一二三四五六七八九十", 2},
        {"一二三四五。六七八九", 3}, // the full stop takes a character down with it
        {"하나 둘셋넷다 여섯일곱", 3},
    };
    for (const auto& each : cases) {
        // Ideographs are 20 units wide at size 20, so five fill a line of 100 and ten need two
        // lines. The fitted size is checked too, since shrinking could otherwise hide a wrong
        // break.
        const text_field* field = add_text(each.words, 100, 200);
        EXPECT_EQ(field->num_lines(), each.lines) << each.words;
        EXPECT_EQ(field->fitted_size(), 20) << each.words;
    }
}

TEST_F(text, NoIdeographIsLeftAloneOnTheLastLine) {
    // Five fit a line, so the widest has four when one went down to join the sixth.
    for (const char* words : {"一二三四五六", "一二三四五六。」", "一二三四五六。\n七"}) {
        // Breaking after five would leave the sixth alone, so the fifth joins it and the first
        // line is 4 * 20 = 80 wide. Closing marks do not count as company, and a character alone
        // after a line feed of its own is left there.
        EXPECT_NEAR(add_text(words, 100, 200)->text_bounds().width, 80, 0.5) << words;
    }
    // Here two ideographs go down anyway, so the first line keeps its five.
    EXPECT_NEAR(add_text("一二三四五六七。", 100, 200)->text_bounds().width, 100, 0.5);
}

// A number goes down with the word before it rather than stand alone; numbers in a row still break apart.
TEST_F(text, ANumberKeepsTheWordBeforeIt) {
    const struct {
        const char* words;
        const char* first_line_that_fits;
        const char* widest_line;
    } cases[] = {
        {"ab Round 1", "ab Round", "Round 1"},
        {"abcd Hard 30F", "abcd Hard", "Hard 30F"},
        {"10 20 30 40", "10 20 30", "10 20 30"},
    };
    for (const auto& each : cases) {
        // The field is just wide enough for the words that would fit without the rule. "ab Round
        // 1" could break after "Round", yet has to become "ab" and "Round 1".
        const double width = add_text(each.first_line_that_fits, 1000, 200)->text_bounds().width + 1;
        const text_field* field = add_text(each.words, width, 400);
        EXPECT_EQ(field->num_lines(), 2) << each.words;
        EXPECT_NEAR(field->text_bounds().width, add_text(each.widest_line, 1000, 200)->text_bounds().width, 0.5)
            << each.words;
    }
}

TEST_F(text, ItShrinksToFitRatherThanSplitAWord) {
    text_field* field = add_text("1,234,567,890", 100, 200);
    EXPECT_EQ(field->num_lines(), 1);
    // The lower limit shows that the text shrank no further than it had to.
    EXPECT_THAT(field->text_bounds().width, testing::AllOf(testing::Gt(95), testing::Le(100)));
    field->set_text("一二三四五六七八九十");
    field->set_height(20);
    // At size 10 the ten characters measure 100 and fit one line; at 20 they would need two lines
    // in a height of 20.
    EXPECT_EQ(field->fitted_size(), 10);
    field->set_text("ok");
    // Fitting starts again from the asked size, so an earlier shrink does not stick to a shorter
    // text.
    EXPECT_EQ(field->fitted_size(), 20);
}

TEST_F(text, NegativeLeadingTightensLinesWithoutOverlap) {
    text_field* field = add_text("a\nb", 100, 100);
    const double loose = field->text_bounds().height;
    field->set_leading(-3);
    // Two lines have one gap between them, so the height falls by exactly 3.
    EXPECT_NEAR(field->text_bounds().height, loose - 3, 1e-9);
    field->set_leading(-30);
    // Leading beyond what the lines can give up is limited, and the two lines still take more than
    // 40 units.
    EXPECT_GT(field->text_bounds().height, 40);
}

TEST_F(text, OnlyShownFaultsAreReported) {
    text_field* hidden = add_text("{0} hidden", 200, 30);
    hidden->set_visible(false);
    // Asking for size 12 is no fault; only shrinking below the asked size is.
    add_text("small by design", 200, 30, 12);
    add_text("{0} gold", 200, 30);
    add_text("a tight squeeze", 100, 20);
    add_text("far too much for this box", 20, 8);
    add_text("\U0001F984", 200, 30);
    turn();
    EXPECT_THAT(problems(),
                ElementsAre(HasSubstr("{0} gold"), HasSubstr("shrank"), HasSubstr("cut off"), HasSubstr("1F984")));
    // A fault waits until it shows.
    hidden->set_visible(true);
    turn();
    EXPECT_THAT(problems(), Contains(HasSubstr("{0} hidden")));
}

TEST_F(text, InkLandsWhereTheAlignmentSays) {
    text_field* field = add_text("H", SIDE, SIDE, 60);
    field->set_halign(text_align::center);
    field->set_valign(text_align::center);
    EXPECT_NEAR(ink_of(0xFFFFFF).center().x, SIDE / 2.0, 1.5);
    EXPECT_NEAR(ink_of(0xFFFFFF).center().y, SIDE / 2.0, 1.5);
    field->set_halign(text_align::right);
    field->set_valign(text_align::bottom);
    EXPECT_NEAR(ink_of(0xFFFFFF).right(), SIDE - 6, 3);
    EXPECT_NEAR(ink_of(0xFFFFFF).bottom(), SIDE - 17, 3);
}

TEST_F(text, AnOutlineSurroundsTheLettersAndMarkupColoursThem) {
    text_field* field = add_text("H<font color=\"#00FF00\">H</font>", SIDE, SIDE, 100);
    field->set_position(10, 10);
    field->set_html(true);
    field->set_outline(0xFF0000, 0.1);
    const rect white = ink_of(0xFFFFFF);
    const rect green = ink_of(0x00FF00);
    EXPECT_GT(green.x, white.right());
    EXPECT_NEAR(green.width, white.width, 1);
    // The outline is a share of the font size: 0.1 of 100 puts red 10 units outside the letters on
    // either side.
    EXPECT_NEAR(ink_of(0xFF0000).x, white.x - 10, 1.5);
    EXPECT_NEAR(ink_of(0xFF0000).right(), green.right() + 10, 1.5);
}

TEST_F(text, ScaledUpTextIsAsSharpAsLargeText) {
    text_field* field = add_text("永", SIDE, SIDE, 130);
    const screenshot large = shoot();
    field->set_font_size(13);
    // Drawing once at size 13 first means small glyphs already exist; scaling by 10 must not
    // stretch them but match size 130 pixel for pixel.
    shoot();
    field->set_scale(10);
    EXPECT_TRUE(shoot().rgba == large.rgba);
}

TEST_F(text, GlyphFormsFollowTheLanguage) {
    add_text("骨", SIDE, SIDE, 60);
    const screenshot japanese = shoot();
    fonts::getInstance().set_language("zh-CN");
    // The field itself is untouched, so the change of language alone has to redraw it.
    EXPECT_FALSE(shoot().rgba == japanese.rgba);
}

TEST_F(text, OldTextsSurviveTheGlyphPagesBeingGivenUp) {
    add_text("steady", 100, 30);
    const screenshot before = shoot();
    text_field* flood = add_text("一二三四五六七八九十", 4000, 400);
    // Twenty sizes of ten characters ask for 200 different large glyphs. Even at 398 they measure
    // 3980 across and stay within the field's 4000.
    for (int size = 360; size < 400; size += 2) {
        flood->set_font_size(size);
        view().present(*screen);
    }
    flood->dispose();
    EXPECT_TRUE(shoot().rgba == before.rgba);
    EXPECT_LE(texture::live_bytes(), 8 << 20);
}

TEST_F(text, ABitmapFontIsScaledAndTinted) {
    fonts::getInstance().register_bitmap_font(bitmap_font::from_xml(texture::from_color(1, 1), R"(<font>
        <info face="blocks" size="10"/><common lineHeight="12"/>
        <chars><char id="49" x="0" y="0" width="4" height="8" xoffset="1" yoffset="2" xadvance="6"/></chars></font>)"));
    add_text("11", 100, 100)->set_format({"blocks", 20, 0x00FF00});
    // Size 20 doubles a font made at 10. The first glyph covers x 2 to 10; the second starts at
    // the advance of 12, plus 2, and ends at 22. Hence a width of 20, with y from 4 to 20.
    EXPECT_EQ(ink_of(0x00FF00), (rect{2, 4, 20, 16}));
}

} // namespace
} // namespace engine
