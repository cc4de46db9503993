/*
 * Builds the contents of two forge help popups, one on reinforcement and one on the stat reset.
 * Each passes its header, texts and tab labels to init_forge_frame, and its make_parts adds one
 * part per tab in the same order. The reinforcement parts are lists of page functions that draw
 * onto the page they are given, while the stat reset parts are sprites that fill themselves.
 * Places are plain numbers, never measured from a text, so a longer translation does not push down
 * what follows. The player's points and the point rules are read from the two reinforcement
 * managers while a page is drawn.
 */
#include "game/ui/popups/blacksmith_help/blacksmith_help.h"

#include <utility>

#include "engine/vexel/gauge.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

namespace equipment_enum = logic::equipment::equipment_enum;
using logic::blacksmith::reinforcement::reinforcement_info_manager;
using logic::blacksmith::reinforcement::reinforcement_manager;

using namespace help_style;
using page = help_page;

// Every text stands at its own place on the panel "bg", counted from its top left corner.
const header_places REINFORCEMENT_HEADER{.icon = {8, -34},
                                         .title = {136, 15, 429, 45},
                                         .title_size = 24,
                                         .desc = {136, 54, 524, 45},
                                         .desc_size = 18,
                                         .picture = {15, 105},
                                         .tabs = {21, 267},
                                         .tab_pitch = 144,
                                         .tab_label = {.box = {1, 4, 136, 32}, .size = 18},
                                         .close = {615, -33}};
/// The stat reset's header starts higher, its description taller, its tab labels lower, shorter and larger.
const header_places STAT_RESET_HEADER{.icon = {8, -34},
                                      .title = {136, 10, 429, 40},
                                      .title_size = 24,
                                      .desc = {136, 45, 524, 70},
                                      .desc_size = 18,
                                      .picture = {15, 105},
                                      .tabs = {21, 267},
                                      .tab_pitch = 144,
                                      .tab_label = {.box = {1, 9, 136, 27}, .size = 20},
                                      .close = {615, -33}};
// Shared by all four reinforcement parts; the left arrow starts 67 outside the panel's left edge.
constexpr arrow_places ARROWS{.left = {-67, 390}, .right_x = 605};
// Negative, so the lines of the long paragraphs stand closer together than the font would set
// them.
constexpr double CLOSE_LEADING = -5;
// Top of the point table's first line. A page of two grades takes 5 + 1 + 5 = 11 lines, so the
// last one starts at 456 + 26 * 10 = 716.
constexpr double POINT_LINE_Y = 456;
constexpr double POINT_LINE = 26;

// Text starts at the top left of its box, so the height is only room to grow and boxes may
// overlap: a heading at 320, 45 high, is followed by a line at 350. The field is returned so that
// a caller can still set its leading.
engine::text_field* put(engine::container* in_parent, const engine::rect& in_box, std::string_view in_text,
                        double in_size, theme::color in_color = BODY_COLOR) {
    return kit::add_text(in_parent, in_box, in_text, theme::BODY_LIGHT.sized(in_size).colored(in_color),
                         text_align::left, text_align::top);
}
engine::text_field* heading(engine::container* in_parent, const engine::rect& in_box, std::string_view in_text,
                            double in_size) {
    return put(in_parent, in_box, in_text, in_size, HEADING_COLOR);
}

/// One reinforcement item: its slot, with the icon inside it, and beside it its name and what it does, both in the
/// body's cyan.
void add_item_block(engine::container* in_parent, const engine::texture_atlas* in_atlas, engine::point in_place,
                    int in_item) {
    const obj::item_data* const item = obj::item_table::getInstance().get_data_using_index(in_item);
    // An index without a row draws nothing at all, not even the empty slot.
    if (!item) return;
    // Everything below is placed from the slot's corner, so moving the block moves the slot, icon
    // and texts together.
    engine::sprite* const block = ui_util::init_sprite(in_parent, in_place.x, in_place.y);
    ui_util::init_img(block, in_atlas, "slot_on");
    put(block, {120, 10, 470, 40}, item->name(), 22);
    put(block, {120, 49, 482, 40}, item->desc(), 18);
    // The two items shown in this help have their own offsets inside the slot; any other item's
    // icon would start at the slot's corner.
    const engine::point icon = in_item == obj::item_enum::TYPE_REINFORCEMENT_SAFE       ? engine::point{10, 11}
                               : in_item == obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD ? engine::point{6, 15}
                                                                                        : engine::point{0, 0};
    user_pic* const pic = block->add_child(engine::make<user_pic>());
    pic->set_position(icon.x, icon.y);
    pic->set_pic_using_url({}, item->icon_file_path, false);
}

/// One title: its benefits, the points it needs, a gauge of the player's total against them and, under the gauge,
/// that total over the target. Each benefit line moves what follows it down by one step.
void add_point_buff_desc(engine::container* in_parent, const engine::texture_atlas* in_atlas, engine::point in_place,
                         int in_tier) {
    constexpr double TXT_DESC_START_Y = 27;
    constexpr double TXT_DESC_OFFSET_Y = 22;
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    // Titles add up: tier 3 lists benefits 1, 2 and 3. The clamp stops the list at four lines and
    // leaves it empty for a tier of zero or less.
    const int lines = std::clamp(in_tier, 0, 4);
    // First free height under the benefits. For tier 3 it is 27 + 22 * 3 = 93, which puts the
    // needed points at 93, the gauge at 123 and the total over the target at 141.
    const double below = TXT_DESC_START_Y + TXT_DESC_OFFSET_Y * lines;
    const int target = rules.get_target_point(in_tier);
    const int point = reinforcement_info_manager::getInstance().point();
    // The texts first, then the gauge over its ground, both frames from one corner, then the benefits.
    engine::sprite* const block = ui_util::init_sprite(in_parent, in_place.x, in_place.y);
    heading(block, {0, 0, 575, 32}, rules.str_point_type(in_tier), 20);
    put(block, {0, below, 575, 32},
        lang_text(lang_enum::REINFORCEMENT_POINT_DESC4, UserCurrency::thousandsSeperate(target)), 18);
    put(block, {0, below + 48, 258, 32},
        UserCurrency::thousandsSeperate(point) + "/" + UserCurrency::thousandsSeperate(target), 16);
    ui_util::init_img(block, in_atlas, "point_gauge_bg", 2, below + 30);
    engine::gauge* const gauge = block->add_child(engine::make<engine::gauge>(in_atlas->get_texture("point_gauge")));
    gauge->set_position(2, below + 30);
    // The cast keeps this from being a whole number division: 300 points of 1200 give 0.25, where
    // int by int would give 0.
    gauge->set_ratio(static_cast<double>(point) / target);
    // Benefits are numbered from 1 but the first line stands at the start height, hence the minus
    // one: for tier 3 the lines stand at 27, 49 and 71, just above the 93 where the next text
    // begins.
    for (int benefit = 1; benefit <= lines; ++benefit)
        heading(block, {0, TXT_DESC_START_Y + TXT_DESC_OFFSET_Y * (benefit - 1), 622, 32},
                "- " + rules.set_point_buff(benefit, false), 18);
}

// Reads the total at every call, so a page shows the points held at the moment it was built.
std::string point_total() {
    return lang_text(lang_enum::REINFORCEMENT_POINT,
                     UserCurrency::thousandsSeperate(reinforcement_info_manager::getInstance().point()));
}

/// The points of two grades, for each level an attempt aims at, one line every 26 and a blank line between them.
void add_point_lines(engine::container* in_parent, int in_first, int in_second) {
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    int line = 0;
    // Each call takes the next line, an empty text included; the counter runs on across both
    // grades, which is what keeps the second grade below the first.
    const auto add = [&](std::string_view in_text, theme::color in_color) {
        put(in_parent, {33, POINT_LINE_Y + POINT_LINE * line++, 622, 27}, in_text, 20, in_color);
    };
    for (const int grade_index : {in_first, in_second}) {
        // Only the second grade gets the blank line, since the counter is still 0 when the first
        // one begins.
        if (line > 0) add("", theme::WHITE);
        const std::string grade = equipment_enum::str_grade(grade_index, false);
        const theme::color color = equipment_enum::get_grade_color(grade_index);
        add(lang_text(lang_enum::REINFORCEMENT_HELP1, grade), color);
        // Starts at 2 because the level is the one aimed at, not the one the piece has. The text
        // takes grade and level twice, once before each of the two point values.
        for (int lv = 2; lv <= 5; ++lv) {
            add(lang_text(lang_enum::REINFORCEMENT_HELP2, grade, lv, rules.get_add_point(grade_index, lv, true), grade,
                          lv, rules.get_add_point(grade_index, lv, false)),
                color);
        }
    }
}

} // namespace

// The title, description and tabs come as text ids; only the first two are looked up here. The
// places are passed on by address, so they must not be a temporary: both callers give a constant
// of this file, which lives as long as the program.
void blacksmith_help_abstract::init_forge_frame(const char* in_icon, std::string in_picture, int in_title, int in_desc,
                                                const header_places& in_places, const std::vector<int>& in_tabs) {
    init_frame({.icon = in_icon,
                .picture = std::move(in_picture),
                .title = lang_text(in_title),
                .desc = lang_text(in_desc),
                .color = help_style::HEADING_COLOR,
                .tab_face = "tab_btn",
                .has_own_ground = true,
                .places = &in_places},
               in_tabs);
}

void blacksmith_reinforcement_help::init_contents() {
    using namespace lang_enum;
    // Four tabs, so make_parts has to add exactly four parts in this order; a part added or
    // dropped there needs its label changed here.
    init_forge_frame("icon", "overview_img/blacksmith/reinforcement/pic.png", REINFORCEMENT_TITLE, REINFORCEMENT_DESC,
                     REINFORCEMENT_HEADER,
                     {REINFORCEMENT_TAB1, REINFORCEMENT_TAB2, REINFORCEMENT_TAB3, REINFORCEMENT_TAB4});
}

void blacksmith_reinforcement_help::make_parts(const engine::rect& in_room) {
    using namespace lang_enum;
    // A local copy lets the page functions capture the pointer by value instead of the popup
    // itself. They hold it bare, so the atlas has to outlive the pages.
    engine::texture_atlas* const atlas = atlas_;
    // The page functions leave their room argument unnamed and unused, because every place is
    // counted from the panel's corner.
    const page::build desc = [](page* in_page, engine::rect) {
        heading(in_page, {19, 336, 575, 45}, lang_text(REINFORCEMENT_TITLE), 24);
        put(in_page, {21, 378, 620, 400}, lang_text(REINFORCEMENT_DESC1), 19)->set_leading(CLOSE_LEADING);
    };
    add_part(engine::make<paged_part>(atlas, in_room, std::vector<page::build>{desc}, ARROWS));

    const page::build rules1 = [](page* in_page, engine::rect) {
        heading(in_page, {19, 320, 300, 45}, lang_text(REINFORCEMENT_EQUIPMENT), 20);
        heading(in_page, {19, 350, 623, 32}, lang_text(REINFORCEMENT_EQUIPMENT_DESC), 18);
        put(in_page, {21, 380, 623, 400}, lang_text(REINFORCEMENT_EQUIPMENT_DESC1), 17)->set_leading(CLOSE_LEADING);
    };
    const page::build rules2 = [](page* in_page, engine::rect) {
        heading(in_page, {19, 320, 575, 45}, lang_text(REINFORCEMENT_HELP), 24);
        constexpr int STEPS[] = {REINFORCEMENT_HELP_DESC1, REINFORCEMENT_HELP_DESC2, REINFORCEMENT_HELP_DESC3,
                                 REINFORCEMENT_HELP_DESC4, REINFORCEMENT_HELP_DESC5, REINFORCEMENT_HELP_DESC6,
                                 REINFORCEMENT_HELP_DESC7, REINFORCEMENT_HELP_DESC8};
        // Each step keeps its place, one every 53, whatever the length of the one before.
        constexpr double STEP = 53;
        // The eighth step starts at 365 + 53 * 7 = 736. A box is 70 high but the next step begins
        // after 53, so a text that needs more than that runs into its neighbour.
        for (int line = 0; line < std::ssize(STEPS); ++line)
            put(in_page, {21, 365 + STEP * line, 623, 70}, lang_text(STEPS[line]), 18);
    };
    const page::build rules3 = [atlas](page* in_page, engine::rect) {
        heading(in_page, {19, 320, 300, 45}, lang_text(REINFORCEMENT_ADD_ITEM), 20);
        heading(in_page, {19, 350, 623, 32}, lang_text(REINFORCEMENT_ADD_ITEM_DESC1), 18);
        put(in_page, {21, 380, 623, 120}, lang_text(REINFORCEMENT_ADD_ITEM_DESC2), 17)->set_leading(CLOSE_LEADING);
        // The block's description box ends at 511 + 49 + 40 = 600, which leaves 28 before the
        // second block at 628.
        add_item_block(in_page, atlas, {33, 511}, obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD);
        add_item_block(in_page, atlas, {33, 628}, obj::item_enum::TYPE_REINFORCEMENT_SAFE);
    };
    add_part(engine::make<paged_part>(atlas, in_room, std::vector<page::build>{rules1, rules2, rules3}, ARROWS));

    // The heading and the player's total stand over both pages of the titles.
    const auto titles_header = [](engine::container* in_page) {
        heading(in_page, {19, 320, 300, 45}, lang_text(ACHIEVEMENT), 20);
        put(in_page, {19, 350, 623, 32}, point_total(), 18);
    };
    // The header function is captured by value, as the local it comes from is gone once make_parts
    // returns.
    const page::build titles1 = [titles_header, atlas](page* in_page, engine::rect) {
        titles_header(in_page);
        heading(in_page, {21, 380, 623, 110}, lang_text(REINFORCEMENT_POINT_DESC1), 18)->set_leading(CLOSE_LEADING);
        // Tier 1 has one benefit and its last box ends 49 + 48 + 32 = 129 below the block's top,
        // at 618, clear of tier 2 at 630.
        add_point_buff_desc(in_page, atlas, {30, 489}, 1);
        add_point_buff_desc(in_page, atlas, {30, 630}, 2);
    };
    const page::build titles2 = [titles_header, atlas](page* in_page, engine::rect) {
        titles_header(in_page);
        // Without the description of the first page the blocks start higher. Tier 3 ends 173 below
        // its top, at 562, and tier 4 starts at 577; a further benefit line of 22 would no longer
        // fit between them.
        add_point_buff_desc(in_page, atlas, {30, 389}, 3);
        add_point_buff_desc(in_page, atlas, {30, 577}, 4);
    };
    add_part(engine::make<paged_part>(atlas, in_room, std::vector<page::build>{titles1, titles2}, ARROWS));

    // The point table has no heading: the player's total and what the table tells stand over both pages, which hold
    // two grades each.
    const auto totals = [](engine::container* in_part) {
        put(in_part, {20, 336, 575, 40}, point_total(), 20);
        heading(in_part, {18, 375, 630, 60}, lang_text(REINFORCEMENT_POINT_HELP1), 18);
    };
    // Makes a page function for two grades. They are copied into it, since the parameters no
    // longer exist when the page is drawn.
    const auto points = [](int in_first, int in_second) {
        return [in_first, in_second](page* in_page, engine::rect) { add_point_lines(in_page, in_first, in_second); };
    };
    // The header function is an argument of its own here and draws on the part, not on a page, so
    // it is written once where the titles' header is repeated on each page.
    add_part(
        engine::make<paged_part>(atlas, in_room, totals,
                                 std::vector<page::build>{points(equipment_enum::GRADE_D, equipment_enum::GRADE_C),
                                                          points(equipment_enum::GRADE_B, equipment_enum::GRADE_A)},
                                 ARROWS));
}

void blacksmith_stat_reset_help::init_contents() {
    using namespace lang_enum;
    // Two tabs, matched by the two parts in make_parts; the first label is also the heading of its
    // part.
    init_forge_frame("icon_reset", "overview_img/blacksmith/stat_reset/pic.png", STAT_RESET_TITLE2,
                     STAT_RESET_TITLE_DESC, STAT_RESET_HEADER, {STAT_RESET_TITLE, STAT_RESET_TAB});
}

void stat_reset_help::desc::init() {
    using namespace lang_enum;
    heading(this, {19, 336, 575, 32}, lang_text(STAT_RESET_TITLE), 24);
    put(this, {21, 375, 600, 400}, lang_text(STAT_RESET_STORY1), 18);
}

void stat_reset_help::stat_reset::init() {
    using namespace lang_enum;
    // The two texts of the heading meet at a dash.
    heading(this, {19, 336, 600, 50}, lang_text(TXT_STAT_RESET) + " -" + lang_text(STAT_RESET_DESC), 22);
    // The three texts start 30 apart, which at size 18 leaves each of the two headings room for a
    // single line, whatever the height of its box.
    heading(this, {21, 370, 620, 50}, lang_text(STAT_RESET_HELP2_1), 18);
    heading(this, {21, 400, 620, 60}, lang_text(STAT_RESET_HELP2_2), 18);
    put(this, {21, 430, 620, 340}, lang_text(STAT_RESET_HELP2_3), 18);
}

// The room goes unused: both parts hold a single page of fixed places, so they need neither the
// paging nor the arrows of the reinforcement help.
void blacksmith_stat_reset_help::make_parts(const engine::rect& /*in_room*/) {
    // In tab order, each at the panel's origin.
    add_part(engine::make<stat_reset_help::desc>());
    add_part(engine::make<stat_reset_help::stat_reset>());
}

} // namespace packbound::ui::popups
