/*
 * Builds the forge's reinforcement help: a framed header, a row of tabs and, for each tab, a part
 * made of text pages. init_contents lays out the frame, while tab_list and make_parts supply tabs
 * and parts that have to agree in order. Each part's init then creates its pages, and the pages
 * place their texts in panel coordinates. Points, titles and item data are read from the managers
 * and the item table once, while a block is being built, so a block on screen does not follow
 * later changes. On the way out, each class releases the pieces it kept before handing over to its
 * base.
 */
#include "game/ui/popups/blacksmith_reinforcement_help/blacksmith_reinforcement_help.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <utility>

#include "engine/vexel/gauge.h"
#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/common/txt_multiline.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::popups {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
using logic::blacksmith::reinforcement::reinforcement_info_manager;
using logic::blacksmith::reinforcement::reinforcement_manager;

using namespace help_style;

// Every text stands at its own place on the panel "bg", counted from its top left corner.
const header_places REINFORCEMENT_HEADER{.icon = {8, -34},
                                         .title = {136, 15, 429, 45},
                                         .title_size = 24,
                                         .desc = {136, 54, 524, 45},
                                         .desc_size = 18,
                                         .picture = {15, 105},
                                         .tabs = {21, 267},
                                         .close = {615, -33}};
// Negative, so the wrapped lines of the long paragraphs sit closer together than the font's normal
// spacing.
constexpr double CLOSE_LEADING = -5;
// Top of the first row, clear of the part's help text, whose box runs from 375 to 435.
constexpr double POINT_LINE_Y = 456;
// One less than the 27 high box of a row, so neighbouring boxes overlap by 1.
constexpr double POINT_LINE = 26;

// The text is a snapshot of the total at the moment of the call; whoever shows it has to call
// again to see a newer value.
std::string point_total() {
    return lang_text(lang_enum::REINFORCEMENT_POINT,
                     UserCurrency::thousandsSeperate(reinforcement_info_manager::getInstance().point()));
}

/// The points of two grades, for each level an attempt aims at, one line every 26 and a blank line between them.
std::vector<engine::ref<engine::text_field>> add_point_lines(engine::container* in_parent, int in_first,
                                                             int in_second) {
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    // Doubles as the row counter: its size before each insertion decides where the next row goes.
    std::vector<engine::ref<engine::text_field>> lines;
    const auto add = [&](std::string_view in_text, theme::color in_color) {
        // With the list still empty the row lands on 456. Two grades give 5 + 1 + 5 = 11 rows, so
        // the last one, index 10, stands at 456 + 26 * 10 = 716.
        const double y = POINT_LINE_Y + POINT_LINE * std::ssize(lines);
        lines.emplace_back(add_forge_help_text(in_parent, {33, y, 622, 27}, in_text, 20, in_color));
        // One row each: a long line shrinks rather than breaks.
        lines.back()->set_word_wrap(false);
    };
    for (const int grade_index : {in_first, in_second}) {
        // The list is empty only on the first pass, so the gap comes before the second grade
        // alone. The empty text still counts as a row: it takes index 5 at 586 and pushes the
        // second grade's heading to 612.
        if (!lines.empty()) add("", theme::WHITE);
        const std::string grade = equipment_enum::str_grade(grade_index, false);
        const theme::color color = equipment_enum::get_grade_color(grade_index);
        add(lang_text(lang_enum::REINFORCEMENT_HELP1, grade), color);
        // Aimed-at levels start at 2 and end at 5, which makes four rows under each grade's
        // heading. Widening this range lengthens the page by 26 a row for each of its two grades.
        for (int lv = 2; lv <= 5; ++lv) {
            // The text takes two sets of grade, level and points, the first looked up with true
            // and the second with false. The language entry relies on this order of arguments.
            add(lang_text(lang_enum::REINFORCEMENT_HELP2, grade, lv, rules.get_add_point(grade_index, lv, true), grade,
                          lv, rules.get_add_point(grade_index, lv, false)),
                color);
        }
    }
    // The calling page keeps these references in its own list and releases them when it is
    // disposed.
    return lines;
}

} // namespace

engine::text_field* add_forge_help_text(engine::container* in_parent, const engine::rect& in_box,
                                        std::string_view in_text, double in_size, theme::color in_color) {
    // Starts from the shared light body style and overrides only size, colour and font, so a
    // change to that style reaches every text made here. The result is a plain pointer: callers
    // that fill or free the text later store it in a reference, the others leave it with its
    // parent.
    return kit::add_text(in_parent, in_box, in_text, theme::BODY_LIGHT.sized(in_size).colored(in_color).titled(),
                         text_align_enum::LEFT, text_align_enum::TOP);
}
engine::text_field* add_forge_help_heading(engine::container* in_parent, const engine::rect& in_box,
                                           std::string_view in_text, double in_size) {
    return add_forge_help_text(in_parent, in_box, in_text, in_size, help_style::HEADING_COLOR);
}

void blacksmith_help_abstract::init_forge_frame(const char* in_icon, std::string in_picture, int in_title, int in_desc,
                                                const header_places& in_places, const std::vector<int>& in_tabs) {
    // Titles and tabs arrive as language ids, and the title and line are resolved here. The places
    // go on by address, so pass an object with static life, as REINFORCEMENT_HEADER has, not a
    // temporary.
    init_frame({.icon = in_icon,
                .picture = std::move(in_picture),
                .title = lang_text(in_title),
                .desc = lang_text(in_desc),
                .color = help_style::HEADING_COLOR,
                .tab_face = "tab_btn",
                .has_own_ground = true,
                .places = &in_places,
                // The forge's helps write all but their tab labels in the title font.
                .has_title_font = true,
                .has_desc_title_font = true},
               in_tabs);
}

namespace blacksmith_reinforcement_help {

tab::tab_btn::tab_btn(int in_type, engine::texture* in_texture, std::string_view in_caption,
                      help_text_tab_list* in_owner)
    : help_text_reset_tab_btn(in_type, in_texture, in_caption, in_owner, {.box = {1, 4, 136, 32}, .size = 18}) {}

tab::tab_list::tab_list(engine::texture_atlas* in_atlas) {
    using namespace lang_enum;
    // The position of a caption is its tab type, so this order has to match TYPE_DESC to
    // TYPE_POINT (0 to 3) and the order in make_parts. Without an atlas the texture passed on is
    // null.
    make_tabs<tab_btn>(in_atlas ? in_atlas->get_texture("tab_btn") : nullptr,
                       {lang_text(REINFORCEMENT_TAB1), lang_text(REINFORCEMENT_TAB2), lang_text(REINFORCEMENT_TAB3),
                        lang_text(REINFORCEMENT_TAB4)});
}

void blacksmith_reinforcement_help::init_contents() {
    using namespace lang_enum;
    // The tab ids given here do not label the visible tabs: make_face_tabs ignores the captions it
    // receives and creates a tab_list, which looks up the same four itself. A change of tabs has
    // to be made in both places.
    init_forge_frame("icon", "overview_img/blacksmith/reinforcement/pic.png", REINFORCEMENT_TITLE, REINFORCEMENT_DESC,
                     REINFORCEMENT_HEADER,
                     {REINFORCEMENT_TAB1, REINFORCEMENT_TAB2, REINFORCEMENT_TAB3, REINFORCEMENT_TAB4});
}

void blacksmith_reinforcement_help::make_parts(const engine::rect& /*in_room*/) {
    // In tab order, each at the panel's origin.
    add_part(engine::make<desc::desc>(atlas_));
    // The second part answers the tab of type 1; inserting a part before it would shift every
    // later tab onto the wrong content.
    add_part(engine::make<reinforcement::reinforcement>(atlas_));
    add_part(engine::make<achievement::achievement>(atlas_));
    add_part(engine::make<point::point>(atlas_));
}

void blacksmith_reinforcement_help::onHide() {
    blacksmith_help_abstract::onHide();
    // Comes last, so no member of the popup is touched once the manager has been told to drop it.
    popup_manager::getInstance().remove_item(id_of(*this));
}

void desc::page1::init() {
    using namespace lang_enum;
    add_forge_help_heading(this, {19, 336, 575, 45}, lang_text(REINFORCEMENT_TITLE), 24);
    add_forge_help_text(this, {21, 378, 620, 400}, lang_text(REINFORCEMENT_DESC1), 19)->set_leading(CLOSE_LEADING);
}

// With a single page there is nothing to turn, so init_arrow is not called, unlike in the other
// three parts.
void desc::desc::init() { page_vec_.emplace_back(add_child(engine::make<page1>())); }

reinforcement::reinforcement_stone_desc::reinforcement_stone_desc(int in_index, const engine::texture_atlas* in_atlas) {
    const obj::item_data* const item = obj::item_table::getInstance().get_data_using_index(in_index);
    // Leaves all four references empty, and on_dispose later runs over them in that state.
    if (!item) return;
    img_slot_ = ui_util::init_img(this, in_atlas, "slot_on");
    txt_title_ = add_forge_help_text(this, {120, 10, 470, 40}, "", 22);
    txt_desc_ = add_forge_help_text(this, {120, 49, 482, 40}, "", 18);
    // Offsets the icon from the block's corner, by an amount chosen for each of the two items the
    // help shows. Another item's icon would sit right at the corner, 0, 0.
    const engine::point icon = in_index == obj::item_enum::TYPE_REINFORCEMENT_SAFE       ? engine::point{10, 11}
                               : in_index == obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD ? engine::point{6, 15}
                                                                                         : engine::point{0, 0};
    // Added after the slot, so the icon is drawn on top of it.
    pic_ = add_child(engine::make<user_pic>());
    pic_->set_position(icon.x, icon.y);
    // The pieces stand first; the item's name, description and icon then fill them.
    txt_title_->set_text(item->name());
    txt_desc_->set_text(item->desc());
    pic_->set_pic_using_url({}, item->icon_file_path, false);
}

void reinforcement::page1::init() {
    using namespace lang_enum;
    add_forge_help_heading(this, {19, 320, 300, 45}, lang_text(REINFORCEMENT_EQUIPMENT), 20);
    add_forge_help_heading(this, {19, 350, 623, 32}, lang_text(REINFORCEMENT_EQUIPMENT_DESC), 18);
    add_forge_help_text(this, {21, 380, 623, 400}, lang_text(REINFORCEMENT_EQUIPMENT_DESC1), 17)
        ->set_leading(CLOSE_LEADING);
}

void reinforcement::page2::init() {
    using namespace lang_enum;
    add_forge_help_heading(this, {19, 320, 575, 45}, lang_text(REINFORCEMENT_HELP), 24);
    // The ids are listed one by one, so the order on screen is the order here and does not depend
    // on how the enum numbers them.
    constexpr int STEPS[] = {REINFORCEMENT_HELP_DESC1, REINFORCEMENT_HELP_DESC2, REINFORCEMENT_HELP_DESC3,
                             REINFORCEMENT_HELP_DESC4, REINFORCEMENT_HELP_DESC5, REINFORCEMENT_HELP_DESC6,
                             REINFORCEMENT_HELP_DESC7, REINFORCEMENT_HELP_DESC8};
    // One block of lines, each keeping its place, one every 53, whatever the length of the one before.
    constexpr double STEP = 53;
    txt_desc_ = add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), 18, BODY_COLOR, 623, 70, STEP,
                                                      text_align_enum::LEFT));
    // Lines are counted from here: the first stands at 365 and the eighth at 365 + 7 * 53 = 736.
    txt_desc_->set_position(21, 365);
    for (const int step : STEPS) txt_desc_->add(lang_text(step));
}

void reinforcement::page3::init() {
    using namespace lang_enum;
    add_forge_help_heading(this, {19, 320, 300, 45}, lang_text(REINFORCEMENT_ADD_ITEM), 20);
    add_forge_help_heading(this, {19, 350, 623, 32}, lang_text(REINFORCEMENT_ADD_ITEM_DESC1), 18);
    add_forge_help_text(this, {21, 380, 623, 120}, lang_text(REINFORCEMENT_ADD_ITEM_DESC2), 17)
        ->set_leading(CLOSE_LEADING);
    for (const auto& [item, y] : {std::pair{obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD, 511.0},
                                  std::pair{obj::item_enum::TYPE_REINFORCEMENT_SAFE, 628.0}}) {
        // The item decides name, text and icon, while the paired y only places the block; the two
        // blocks stand 117 apart.
        desc_vec_.emplace_back(add_child(engine::make<reinforcement_stone_desc>(item, atlas_)));
        desc_vec_.back()->set_position(33, y);
    }
}

void reinforcement::reinforcement::init() {
    page_vec_.emplace_back(add_child(engine::make<page1>()));
    page_vec_.emplace_back(add_child(engine::make<page2>()));
    // Only this page needs the atlas, for the slots of its item blocks; the first two hold nothing
    // but text.
    page_vec_.emplace_back(add_child(engine::make<page3>(atlas_.get())));
    // Called once all the pages are in page_vec_; a new page belongs above this call.
    init_arrow();
}

// Builds the whole block in one go, in two passes: the fixed pieces are created at the top, then
// moved once the number of benefit lines is known. Benefits add up over the tiers, so tier 3 lists
// benefits 1, 2 and 3, and the list stops at 4.
achievement::point_buff_desc::point_buff_desc(int in_tier, const engine::texture_atlas* in_atlas) {
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    // The texts first, empty, then the gauge over its ground, both frames from one corner.
    txt_title_ = add_forge_help_heading(this, {0, 0, 575, 32}, "", 20);
    txt_target_ = add_forge_help_text(this, {0, 0, 575, 32}, "", 18);
    txt_progress_ = add_forge_help_text(this, {0, 0, 258, 32}, "", 16);
    img_gauge_bg_ = ui_util::init_img(this, in_atlas, "point_gauge_bg");
    gauge_ = add_child(engine::make<engine::gauge>(in_atlas->get_texture("point_gauge")));
    txt_title_->set_text(rules.str_point_type(in_tier));
    // Every benefit up to the tier, the lower tiers' first.
    for (int benefit = 1; benefit <= std::min(in_tier, 4); ++benefit)
        txt_desc_vec_.emplace_back(
            add_forge_help_heading(this, {0, TXT_DESC_START_Y + TXT_DESC_OFFSET_Y * (benefit - 1), 622, 32},
                                   "- " + rules.set_point_buff(benefit, false), 18));
    const int target = rules.get_target_point(in_tier);
    const int point = reinforcement_info_manager::getInstance().point();
    txt_target_->set_text(lang_text(lang_enum::REINFORCEMENT_POINT_DESC4, UserCurrency::thousandsSeperate(target)));
    // The player's points are written as they are, so a total beyond the target shows as such here
    // although the gauge stops at full.
    txt_progress_->set_text(UserCurrency::thousandsSeperate(point) + "/" + UserCurrency::thousandsSeperate(target));
    // The cast comes before the division, since dividing two integers would give 0 until the
    // target is reached. With 250 points of 1000 the ratio is 0.25; with 1500 of 1000 it would be
    // 1.5 and is held at 1.
    gauge_->set_ratio(std::clamp(static_cast<double>(point) / target, 0.0, 1.0));
    // What follows the benefits moves down under them.
    const double below = TXT_DESC_START_Y + TXT_DESC_OFFSET_Y * static_cast<double>(txt_desc_vec_.size());
    // Tier 1 has one benefit, so below is 27 + 22 = 49, with the gauge at 79 and the progress text
    // at 97. Tier 4 has four, giving 27 + 88 = 115, 145 and 163.
    txt_target_->set_y(below);
    if (img_gauge_bg_) img_gauge_bg_->set_position(2, below + 30);
    // Takes the same corner as its ground, so the fill lies exactly over it; the two positions
    // have to change together.
    gauge_->set_position(2, below + 30);
    txt_progress_->set_y(below + 48);
}

void achievement::page1::init() {
    add_forge_help_heading(this, {21, 380, 623, 110}, lang_text(lang_enum::REINFORCEMENT_POINT_DESC1), 18)
        ->set_leading(CLOSE_LEADING);
    for (const auto& [tier, y] : {std::pair{1, 489.0}, std::pair{2, 630.0}}) {
        // A block ends 80 below its last benefit line's successor: tier 1 needs 49 + 48 + 32 = 129
        // and has 141 before tier 2 begins. One more benefit line of 22 would make it run into the
        // next block.
        desc_vec_.emplace_back(add_child(engine::make<point_buff_desc>(tier, atlas_)));
        desc_vec_.back()->set_position(30, y);
    }
}

void achievement::page2::init() {
    for (const auto& [tier, y] : {std::pair{3, 389.0}, std::pair{4, 577.0}}) {
        // These blocks start at 389, higher than on the first page, as no introduction stands
        // above them. Tier 3 needs 93 + 48 + 32 = 173 of the 188 left before tier 4.
        desc_vec_.emplace_back(add_child(engine::make<point_buff_desc>(tier, atlas_)));
        desc_vec_.back()->set_position(30, y);
    }
}

void achievement::achievement::init() {
    // The heading and the player's total stand over both pages; the total is read last.
    txt_title_ = add_forge_help_heading(this, {19, 320, 300, 45}, lang_text(lang_enum::ACHIEVEMENT), 20);
    txt_point_ = add_forge_help_text(this, {19, 350, 623, 32}, "", 18);
    page_vec_.emplace_back(add_child(engine::make<page1>(atlas_.get())));
    page_vec_.emplace_back(add_child(engine::make<page2>(atlas_.get())));
    init_arrow();
    txt_point_->set_text(point_total());
}

// The grades run from D and C here to B and A on the second page, and both pages use the same 11
// rows.
void point::page1::init() { txt_vec_ = add_point_lines(this, equipment_enum::GRADE_D, equipment_enum::GRADE_C); }

void point::page2::init() { txt_vec_ = add_point_lines(this, equipment_enum::GRADE_B, equipment_enum::GRADE_A); }

void point::point::init() {
    // The player's total and what the table tells stand over both pages; the total is read last.
    txt_point_ = add_forge_help_text(this, {20, 336, 575, 40}, "", 20);
    txt_help_ = add_forge_help_heading(this, {18, 375, 630, 60}, lang_text(lang_enum::REINFORCEMENT_POINT_HELP1), 18);
    // The rows are text only, so neither page is given the atlas.
    page_vec_.emplace_back(add_child(engine::make<page1>()));
    page_vec_.emplace_back(add_child(engine::make<page2>()));
    init_arrow();
    txt_point_->set_text(point_total());
}

void reinforcement::reinforcement_stone_desc::on_dispose() {
    img_slot_.dispose_and_reset();
    txt_title_.dispose_and_reset();
    txt_desc_.dispose_and_reset();
    pic_.dispose_and_reset();
    // The base comes last, after the block has let go of its own pieces.
    engine::sprite::on_dispose();
}

void reinforcement::page2::on_dispose() {
    txt_desc_.dispose_and_reset();
    page_abstract::on_dispose();
}

void reinforcement::page3::on_dispose() {
    for (engine::ref<reinforcement_stone_desc>& block : desc_vec_) block.dispose_and_reset();
    // The loop leaves empty references behind; clearing removes those entries too.
    desc_vec_.clear();
    atlas_page::on_dispose();
}

void achievement::point_buff_desc::on_dispose() {
    txt_title_.dispose_and_reset();
    txt_target_.dispose_and_reset();
    txt_progress_.dispose_and_reset();
    img_gauge_bg_.dispose_and_reset();
    gauge_.dispose_and_reset();
    // Holds between one and four lines, depending on the tier the block was built for.
    for (engine::ref<engine::text_field>& line : txt_desc_vec_) line.dispose_and_reset();
    txt_desc_vec_.clear();
    engine::sprite::on_dispose();
}

void achievement::blocks_page::on_dispose() {
    // Blocks are released before atlas_page::on_dispose sets the atlas pointer to null.
    for (engine::ref<point_buff_desc>& block : desc_vec_) block.dispose_and_reset();
    desc_vec_.clear();
    atlas_page::on_dispose();
}

void achievement::achievement::on_dispose() {
    txt_title_.dispose_and_reset();
    txt_point_.dispose_and_reset();
    part_abstract::on_dispose();
}

void point::page1::on_dispose() {
    // These are the rows add_point_lines returned, the blank one between the grades included.
    for (engine::ref<engine::text_field>& line : txt_vec_) line.dispose_and_reset();
    txt_vec_.clear();
    page_abstract::on_dispose();
}

void point::page2::on_dispose() {
    for (engine::ref<engine::text_field>& line : txt_vec_) line.dispose_and_reset();
    txt_vec_.clear();
    page_abstract::on_dispose();
}

void point::point::on_dispose() {
    // The total and the help text belong to the part itself, so releasing the pages would not
    // cover them.
    txt_point_.dispose_and_reset();
    txt_help_.dispose_and_reset();
    part_abstract::on_dispose();
}

} // namespace blacksmith_reinforcement_help

} // namespace packbound::ui::popups
