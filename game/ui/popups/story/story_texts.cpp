/*
 * Holds the words of the picture book as one constant table and turns a story_text into a text
 * field on screen. story_img reads the table through story_page_texts, picks the rows that match
 * its scene and page, and hands their text to add_story_text. The notes bring rows of their own
 * but share add_story_text, and they use add_story_sheet for the base under the note. No state is
 * kept here: the two add functions attach what they make to the given parent and return a pointer
 * to it.
 */
#include "game/ui/popups/story/story_texts.h"

#include "engine/runtime/numbers.h"
#include "game/common_lib/image/embed_image.h"
#include "game/ui/screen.h"
#include "lang_enum.h"

namespace packbound {
namespace {

using namespace lang_enum;
using enum engine::text_align;
using theme::WHITE;

// Colour of four rows that sit low on their pages, with y from 868 to 932 on a page 1024 high.
constexpr theme::color GREY = 0x555555;

// The boxes lie over the bubbles drawn in content/art/story/pages.art.
// Scene 8 has no words, so from scene 9 on the ids are numbered one behind.
constexpr story_page_text TEXTS[] = {
    {1, 5, {STORY1_1, {40, 700, 275, 129}, 60, {.degrees = -8}}},
    {1, 6, {STORY1_2, {60, 200, 284, 64}, 45}},
    {2, 4, {STORY2_1, {60, 60, 379, 73}, 26}},
    {3, 0, {STORY3_1, {50, 70, 327, 34}, 22, {.color = WHITE}}},
    {3, 0, {STORY3_2, {130, 170, 520, 63}, 22, {.color = WHITE}}},
    {3, 1, {STORY3_3, {56, 290, 290, 63}, 22, {.color = WHITE}}},
    {3, 1, {STORY3_4, {400, 390, 320, 63}, 22, {.color = WHITE}}},
    {3, 2, {STORY3_5, {56, 70, 358, 34}, 22, {.color = WHITE}}},
    {3, 2, {STORY3_6, {520, 170, 200, 34}, 22, {.color = WHITE}}},
    {3, 2, {STORY3_7, {200, 310, 425, 34}, 22, {.color = WHITE}}},
    {3, 2, {STORY3_8, {46, 470, 170, 91}, 22, {.color = WHITE}}},
    {3, 3, {STORY3_9, {50, 60, 454, 34}, 22, {.color = WHITE}}},
    {3, 3, {STORY3_10, {50, 146, 487, 34}, 22, {.color = WHITE}}},
    {3, 3, {STORY3_11, {500, 380, 212, 91}, 22, {.color = WHITE}}},
    {3, 4, {STORY3_12, {56, 60, 190, 34}, 22, {.color = WHITE}}},
    {3, 4, {STORY3_13, {330, 120, 356, 34}, 22, {.color = WHITE}}},
    {3, 4, {STORY3_14, {50, 240, 392, 34}, 22, {.color = WHITE}}},
    {3, 4, {STORY3_15, {300, 720, 397, 34}, 22, {.color = WHITE}}},
    {3, 4, {STORY3_16, {10, 932, 588, 37}, 22, {.color = GREY}}},
    {3, 4, {STORY3_17, {10, 896, 600, 37}, 22, {.color = GREY}}},
    {3, 5, {STORY3_18, {56, 250, 300, 63}, 22, {.color = WHITE}}},
    {3, 5, {STORY3_19, {410, 390, 320, 63}, 22, {.color = WHITE}}},
    {3, 5, {STORY3_20, {380, 512, 379, 129}, 22, {.color = WHITE, .halign = right, .valign = bottom}}},
    {3, 5, {STORY3_21, {130, 888, 406, 34}, 22, {.color = WHITE}}},
    {3, 6, {STORY3_22, {330, 44, 369, 34}, 22, {.color = WHITE}}},
    {3, 6, {STORY3_23, {310, 130, 420, 34}, 22, {.color = WHITE}}},
    {3, 6, {STORY3_24, {46, 200, 190, 63}, 22, {.color = WHITE, .halign = right, .valign = bottom}}},
    {3, 6, {STORY3_25, {290, 262, 395, 63}, 22, {.color = WHITE}}},
    {3, 6, {STORY3_26, {46, 390, 212, 63}, 22, {.color = WHITE, .halign = right, .valign = bottom}}},
    {3, 6, {STORY3_27, {220, 510, 160, 34}, 22, {.color = WHITE}}},
    {3, 6, {STORY3_28, {270, 884, 230, 63}, 22, {.color = WHITE, .halign = right}}},
    {4, 0, {STORY4_1, {27, 104, 735, 199}, 22, {.outline = WHITE}}},
    {4, 1, {STORY4_2, {420, 70, 300, 52}, 18}},
    {4, 1, {STORY4_3, {450, 160, 266, 29}, 18}},
    {4, 1, {STORY4_4, {70, 270, 190, 34}, 22}},
    {4, 1, {STORY4_4_2, {70, 450, 256, 34}, 22}},
    {4, 1, {STORY4_5, {470, 420, 234, 34}, 22}},
    {4, 2, {STORY4_6, {90, 110, 200, 80}, 45, {.degrees = 20}}},
    {4, 2, {STORY4_7, {400, 150, 280, 110}, 65, {.degrees = -15}}},
    {4, 2, {STORY4_8, {216, 800, 400, 150}, 95, {.degrees = -9}}},
    {5, 3, {STORY5_1, {76, 170, 380, 140}, 95, {.degrees = -22}}},
    {5, 3, {STORY5_2, {208, 764, 400, 150}, 100}},
    {5, 5, {STORY5_3, {60, 150, 474, 39}, 26}},
    {5, 5, {STORY5_4, {440, 270, 290, 73}, 26}},
    {5, 5, {STORY5_2, {268, 836, 260, 98}, 65}},
    {6, 1, {STORY6_1, {56, 130, 339, 34}, 22}},
    {6, 1, {STORY6_2, {56, 440, 300, 63}, 22}},
    {6, 1, {STORY6_3, {440, 270, 280, 73}, 26}},
    {6, 3, {STORY6_4, {50, 60, 334, 34}, 22, {.color = WHITE}}},
    {6, 3, {STORY6_5, {430, 400, 290, 91}, 22, {.color = WHITE}}},
    {7, 0, {STORY7_1, {56, 66, 560, 39}, 26}},
    {7, 2, {STORY7_2, {380, 200, 218, 50}, 34}},
    {7, 3, {STORY7_3, {100, 132, 568, 44}, 26}},
    {7, 3, {STORY7_4, {100, 204, 568, 44}, 26}},
    {7, 3, {STORY7_5, {100, 276, 568, 44}, 26}},
    {7, 3, {STORY7_6, {100, 348, 568, 44}, 26}},
    {7, 3, {STORY7_7, {100, 420, 568, 44}, 26}},
    {7, 3, {STORY7_8, {100, 492, 568, 44}, 26}},
    {7, 3, {STORY7_9, {100, 564, 568, 44}, 26}},
    {7, 3, {STORY7_10, {100, 636, 568, 44}, 26}},
    {7, 3, {STORY7_11, {100, 708, 568, 44}, 26}},
    {7, 3, {STORY7_12, {240, 790, 368, 44}, 26, {.halign = right}}},
    {9, 0, {STORY8_1, {120, 190, 514, 73}, 26}},
    {10, 0, {STORY9_1, {360, 70, 342, 32}, 20, {.halign = center}}},
    {10, 0, {STORY9_2, {400, 240, 320, 58}, 20}},
    {10, 0, {STORY9_3, {-2, 768, 200, 151}, 20}},
    {10, 0, {STORY9_4, {130, 876, 234, 30}, 19, {.halign = center}}},
    {10, 1, {STORY9_5, {70, 66, 475, 29}, 18, {.halign = center}}},
    {10, 1, {STORY9_6, {60, 150, 392, 29}, 18}},
    {10, 1, {STORY9_7, {240, 860, 400, 29}, 18}},
    {10, 2, {STORY9_8, {190, 190, 440, 48}, 33}},
    {11, 1, {STORY10_1, {50, 170, 503, 32}, 20}},
    {11, 1, {STORY10_2, {160, 270, 444, 32}, 20}},
    {11, 2, {STORY10_3, {40, 400, 250, 94}, 34}},
    {11, 2, {STORY10_4, {510, 138, 180, 70}, 44}},
    {11, 2, {STORY10_5, {540, 340, 149, 63}, 44, {.halign = right}}},
    {12, 0, {STORY11_1, {110, 110, 518, 68}, 24, {.color = WHITE}}},
    {12, 0, {STORY11_2, {140, 890, 480, 36}, 20, {.color = GREY, .halign = right}}},
    {12, 1, {STORY11_3, {56, 60, 509, 41}, 27, {.color = WHITE}}},
    {12, 1, {STORY11_4, {56, 170, 446, 41}, 27, {.color = WHITE}}},
    {12, 1, {STORY11_5, {270, 290, 437, 41}, 27, {.color = WHITE}}},
    {12, 1, {STORY11_6, {220, 400, 446, 41}, 27, {.color = WHITE}}},
    {12, 2, {STORY11_7, {50, 50, 635, 71}, 25}},
    {12, 2, {STORY11_8, {280, 470, 409, 303}, 130, {.degrees = 18}}},
    {12, 4, {STORY11_9, {56, 400, 300, 39}, 26}},
    {12, 4, {STORY11_10, {480, 470, 248, 107}, 26, {.halign = right}}},
    {13, 0, {STORY12_1, {56, 66, 638, 73}, 26}},
    {13, 1, {STORY12_2, {56, 66, 542, 48}, 33}},
    {13, 3, {STORY12_3, {56, 44, 644, 97}, 35}},
    {13, 3, {STORY12_4, {40, 640, 294, 97}, 35}},
    {13, 3, {STORY12_5, {450, 690, 259, 97}, 35, {.halign = right}}},
    {13, 4, {STORY12_6, {56, 420, 300, 58}, 40, {.halign = right}}},
    {13, 5, {story_text::SILENCE, {12, 68, 300, 56}, 35}},
    {13, 5, {STORY12_7, {60, 160, 417, 97}, 35}},
    {13, 5, {STORY12_8, {8, 845, 264, 74}, 26, {.degrees = -7}}},
    {13, 5, {STORY12_8, {148, 885, 273, 47}, 26, {.degrees = 1}}},
    {13, 5, {STORY12_9, {400, 350, 320, 37}, 24}},
    {13, 5, {STORY12_10, {390, 830, 210, 73}, 26, {.halign = right}}},
    {13, 9, {STORY12_11, {130, 190, 480, 34}, 22}},
    {13, 9, {STORY12_12, {60, 868, 560, 37}, 22, {.color = GREY}}},
    {13, 10, {STORY12_13, {440, 480, 256, 34}, 22}},
    {13, 10, {STORY12_14, {56, 540, 324, 63}, 22}},
    {13, 10, {STORY12_15, {50, 66, 366, 34}, 22}},
};

} // namespace

// A view of a table with static storage, so it stays valid for the whole run and the caller frees
// nothing. The reader filters by scene and page, so a page may have no row, one or several: scene
// 3, page 4 matches the six rows STORY3_12 to STORY3_17, while scene 1, page 0 matches none and
// shows its picture alone. Rows are added in table order, which matters only where boxes overlap.
std::span<const story_page_text> story_page_texts() { return TEXTS; }

// Makes one field from the box, size and look of the text, then applies the parts of the look that
// are optional. The id is turned into words once, during this call, so a field that already exists
// is not touched by a later change of language; it has to be made again. The returned field lets a
// caller dispose of it on its own, as story_note does between showings.
engine::text_field* add_story_text(engine::container* in_parent, const story_text& in_text) {
    const story_text::look& style = in_text.style;
    const engine::rect& box = in_text.box;
    engine::text_field* const field =
        ui_util::init_text(in_parent, box.x, box.y, box.width, box.height, in_text.size, style.color,
                           font_finder::string_font_vexel(), style.halign, style.valign, style.leading);
    // SILENCE is -1 and no text id, so it is caught before the lookup. The first row of scene 13,
    // page 5 uses it.
    field->set_text(in_text.id == story_text::SILENCE ? ".........." : lang_text(in_text.id));
    // The table holds degrees and the field takes radians: STORY1_1 has -8, which becomes about
    // -0.14, a slight counter-clockwise tilt. The exact test against 0 works because 0 is the
    // default of the look and not the result of a calculation.
    if (style.degrees != 0) field->set_rotation(style.degrees * engine::PI / 180);
    // An empty optional means no outline. A plain colour could not say that, because 0 is already
    // black. STORY4_1 is the one row of the page table that sets an outline.
    if (style.outline) field->set_outline(*style.outline);
    return field;
}

// Stretches one small shared picture over the box instead of needing a picture of the right size.
// The sheet is made before the things that lie on it, as story_note does, so that they are added
// above it.
engine::image* add_story_sheet(engine::container* in_parent, const engine::rect& in_box) {
    constexpr double SHEET_ALPHA = 0.01;
    // Used at once for its size, so the picture must be available by the time a sheet is asked
    // for.
    engine::texture* const white = image_manager::getInstance().get_texture(embed_image_name::bg_white);
    engine::image* const sheet = ui_util::init_img_using_texture(in_parent, white, in_box.x, in_box.y);
    // The scale is the wanted size over the picture's own size, each axis for itself. For a box of
    // 654 by 822, a picture of 10 by 10 would get 65.4 and 82.2. Width and height of the picture
    // are divisors, so neither may be zero.
    sheet->set_scale(in_box.width / white->width(), in_box.height / white->height());
    sheet->set_color(theme::BLACK);
    sheet->set_alpha(SHEET_ALPHA);
    return sheet;
}

} // namespace packbound
