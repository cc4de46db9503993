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
// The forge's help pages set their own sizes: small headings, and lines a size or two under the other helps'.
constexpr theme::text_style SMALL_HEADING = HEADING.sized(20);
constexpr theme::text_style NOTE = SUBHEADING.sized(18);
constexpr theme::text_style SMALL_BODY = BODY.sized(18);
constexpr theme::text_style FINE_BODY = BODY.sized(17);
constexpr double CLOSE_LEADING = -5;
/// The point table's lines, heading and levels alike, one every 26.
constexpr double POINT_LINE = 26;

/// One reinforcement item: its slot, name and what it does.
void add_item_block(engine::container* in_parent, const engine::texture_atlas* in_atlas, engine::rect in_box,
                    int in_item) {
    const obj::item_data* const item = obj::item_table::getInstance().get_data_using_index(in_item);
    if (!item) return;
    const engine::rect slot{in_box.x, in_box.y, in_box.height, in_box.height};
    kit::add_icon(in_parent, slot, in_atlas->get_texture("slot_on"));
    kit::add_pic(in_parent, slot.grown(-12), item->icon_file_path);
    kit::take_left(in_box, in_box.height);
    add_line(in_parent, in_box, 36, item->name(), SUBHEADING.colored(BODY_COLOR));
    kit::add_text(in_parent, in_box, item->desc(), SMALL_BODY, text_align::left, text_align::top);
}

/// One title: its benefits, the points it needs, a gauge of the player's total against them and, under the gauge,
/// that total over the target. Each benefit line moves what follows it down by one step.
void add_point_buff_desc(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                         const engine::rect& in_box, int in_tier) {
    constexpr double TXT_DESC_START_Y = 27;
    constexpr double TXT_DESC_OFFSET_Y = 22;
    constexpr double TARGET_HEIGHT = 30;
    /// The fill stands inside its ground's rim.
    constexpr double GAUGE_RIM = 2;
    constexpr double PROGRESS_Y = 48; // under the target text, just below the gauge
    constexpr double PROGRESS_WIDTH = 258;
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    const auto line = [&](double in_y, double in_width, double in_height, std::string_view in_text,
                          const theme::text_style& in_style) {
        kit::add_text(in_parent, {in_box.x, in_box.y + in_y, std::min(in_width, in_box.width), in_height}, in_text,
                      in_style, text_align::left);
    };
    line(0, 575, TXT_DESC_START_Y, rules.str_point_type(in_tier), SUBHEADING.sized(20));
    const int lines = std::clamp(in_tier, 0, 4);
    for (int benefit = 1; benefit <= lines; ++benefit)
        line(TXT_DESC_START_Y + TXT_DESC_OFFSET_Y * (benefit - 1), 622, TXT_DESC_OFFSET_Y,
             "- " + rules.set_point_buff(benefit, false), BODY.sized(18).colored(HEADING_COLOR));
    const double below = TXT_DESC_START_Y + TXT_DESC_OFFSET_Y * lines;
    const int target = rules.get_target_point(in_tier);
    const int point = reinforcement_info_manager::getInstance().point();
    line(below, 575, TARGET_HEIGHT,
         lang_text(lang_enum::REINFORCEMENT_POINT_DESC4, UserCurrency::thousandsSeperate(target)), BODY.sized(18));
    const engine::point gauge_at{in_box.x + 2, in_box.y + below + TARGET_HEIGHT};
    ui_util::init_img(in_parent, in_atlas, "point_gauge_bg", gauge_at.x, gauge_at.y);
    engine::gauge* const gauge =
        in_parent->add_child(engine::make<engine::gauge>(in_atlas->get_texture("point_gauge")));
    gauge->set_position(gauge_at.x + GAUGE_RIM, gauge_at.y + GAUGE_RIM);
    gauge->set_ratio(static_cast<double>(point) / target);
    line(below + PROGRESS_Y, PROGRESS_WIDTH, 24,
         UserCurrency::thousandsSeperate(point) + "/" + UserCurrency::thousandsSeperate(target), BODY.sized(16));
}

/// The points of one grade, for each level an attempt aims at.
void add_point_lines(engine::container* in_parent, engine::rect& out_room, int in_grade) {
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    const std::string grade = equipment_enum::str_grade(in_grade, false);
    const theme::text_style style = BODY.colored(equipment_enum::get_grade_color(in_grade));
    add_line(in_parent, out_room, POINT_LINE - 4, lang_text(lang_enum::REINFORCEMENT_HELP1, grade), style);
    for (int lv = 2; lv <= 5; ++lv) {
        add_line(in_parent, out_room, POINT_LINE - 4,
                 lang_text(lang_enum::REINFORCEMENT_HELP2, grade, lv, rules.get_add_point(in_grade, lv, true), grade,
                           lv, rules.get_add_point(in_grade, lv, false)),
                 style);
    }
}

} // namespace

void blacksmith_help_abstract::init_forge_frame(const char* in_icon, std::string in_picture, int in_title, int in_desc,
                                                double in_tab_label_size, const std::vector<int>& in_tabs) {
    init_frame({.icon = in_icon,
                .picture = std::move(in_picture),
                .title = lang_text(in_title),
                .desc = lang_text(in_desc),
                .color = help_style::HEADING_COLOR,
                .tab_face = "tab_btn",
                .tab_label_size = in_tab_label_size},
               in_tabs);
}

void blacksmith_reinforcement_help::init_contents() {
    using namespace lang_enum;
    init_forge_frame("icon", "overview_img/blacksmith/reinforcement/pic.png", REINFORCEMENT_TITLE, REINFORCEMENT_DESC,
                     18, {REINFORCEMENT_TAB1, REINFORCEMENT_TAB2, REINFORCEMENT_TAB3, REINFORCEMENT_TAB4});
}

void blacksmith_reinforcement_help::make_parts(const engine::rect& in_room) {
    using namespace lang_enum;
    engine::texture_atlas* const atlas = atlas_;
    const auto text_page = [](int in_heading, int in_body) {
        return [in_heading, in_body](page* in_page, engine::rect in_box) {
            add_line(in_page, in_box, 40, lang_text(in_heading), HEADING);
            kit::add_text(in_page, in_box, lang_text(in_body), BODY, text_align::left, text_align::top);
        };
    };
    add_part(engine::make<paged_part>(atlas, in_room,
                                      std::vector<page::build>{text_page(REINFORCEMENT_TITLE, REINFORCEMENT_DESC1)}));

    const page::build rules1 = [](page* in_page, engine::rect in_box) {
        add_line(in_page, in_box, 26, lang_text(REINFORCEMENT_EQUIPMENT), SMALL_HEADING);
        add_line(in_page, in_box, 26, lang_text(REINFORCEMENT_EQUIPMENT_DESC), NOTE);
        kit::add_text(in_page, in_box, lang_text(REINFORCEMENT_EQUIPMENT_DESC1), FINE_BODY, text_align::left,
                      text_align::top)
            ->set_leading(CLOSE_LEADING);
    };
    const page::build rules2 = [](page* in_page, engine::rect in_box) {
        add_line(in_page, in_box, 41, lang_text(REINFORCEMENT_HELP), HEADING.sized(24));
        constexpr int STEPS[] = {REINFORCEMENT_HELP_DESC1, REINFORCEMENT_HELP_DESC2, REINFORCEMENT_HELP_DESC3,
                                 REINFORCEMENT_HELP_DESC4, REINFORCEMENT_HELP_DESC5, REINFORCEMENT_HELP_DESC6,
                                 REINFORCEMENT_HELP_DESC7, REINFORCEMENT_HELP_DESC8};
        // Each step keeps its place, one every 53, whatever the length of the one before.
        constexpr double STEP = 53;
        for (const int line : STEPS) add_line(in_page, in_box, STEP - 4, lang_text(line), SMALL_BODY);
    };
    const page::build rules3 = [atlas](page* in_page, engine::rect in_box) {
        add_line(in_page, in_box, 26, lang_text(REINFORCEMENT_ADD_ITEM), SMALL_HEADING);
        add_line(in_page, in_box, 26, lang_text(REINFORCEMENT_ADD_ITEM_DESC1), NOTE);
        add_line(in_page, in_box, 120, lang_text(REINFORCEMENT_ADD_ITEM_DESC2), FINE_BODY)->set_leading(CLOSE_LEADING);
        add_item_block(in_page, atlas, kit::take_top(in_box, 112), obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD);
        add_item_block(in_page, atlas, kit::take_top(in_box, 112), obj::item_enum::TYPE_REINFORCEMENT_SAFE);
    };
    add_part(engine::make<paged_part>(atlas, in_room, std::vector<page::build>{rules1, rules2, rules3}));

    const auto point_total = [] {
        return lang_text(REINFORCEMENT_POINT,
                         UserCurrency::thousandsSeperate(reinforcement_info_manager::getInstance().point()));
    };
    const auto point_header = [point_total](engine::container* in_page, engine::rect& out_box) {
        add_line(in_page, out_box, 26, lang_text(ACHIEVEMENT), SMALL_HEADING);
        add_line(in_page, out_box, 26, point_total(), SMALL_BODY);
    };
    const page::build titles1 = [point_header, atlas](page* in_page, engine::rect in_box) {
        point_header(in_page, in_box);
        add_line(in_page, in_box, 106, lang_text(REINFORCEMENT_POINT_DESC1), NOTE)->set_leading(CLOSE_LEADING);
        add_point_buff_desc(in_page, atlas, kit::row(in_box, 0, 2), 1);
        add_point_buff_desc(in_page, atlas, kit::row(in_box, 1, 2), 2);
    };
    const page::build titles2 = [point_header, atlas](page* in_page, engine::rect in_box) {
        point_header(in_page, in_box);
        add_point_buff_desc(in_page, atlas, kit::row(in_box, 0, 2), 3);
        add_point_buff_desc(in_page, atlas, kit::row(in_box, 1, 2), 4);
    };
    add_part(engine::make<paged_part>(atlas, in_room, std::vector<page::build>{titles1, titles2}));

    // The point table has no heading: the player's total, what the table tells, then the two grades a blank line
    // apart.
    const auto points = [point_total](int in_first, int in_second) {
        return [point_total, in_first, in_second](page* in_page, engine::rect in_box) {
            add_line(in_page, in_box, 35, point_total(), BODY);
            add_line(in_page, in_box, 77, lang_text(REINFORCEMENT_POINT_HELP1), NOTE);
            add_point_lines(in_page, in_box, in_first);
            kit::take_top(in_box, POINT_LINE, 0);
            add_point_lines(in_page, in_box, in_second);
        };
    };
    add_part(
        engine::make<paged_part>(atlas, in_room,
                                 std::vector<page::build>{points(equipment_enum::GRADE_D, equipment_enum::GRADE_C),
                                                          points(equipment_enum::GRADE_B, equipment_enum::GRADE_A)}));
}

void blacksmith_stat_reset_help::init_contents() {
    using namespace lang_enum;
    init_forge_frame("icon_reset", "overview_img/blacksmith/stat_reset/pic.png", STAT_RESET_TITLE2,
                     STAT_RESET_TITLE_DESC, 20, {STAT_RESET_TITLE, STAT_RESET_TAB});
}

void blacksmith_stat_reset_help::make_parts(const engine::rect& in_room) {
    using namespace lang_enum;
    const page::build desc = [](page* in_page, engine::rect in_box) {
        add_line(in_page, in_box, 35, lang_text(STAT_RESET_TITLE), HEADING.sized(24));
        kit::add_text(in_page, in_box, lang_text(STAT_RESET_STORY1), SMALL_BODY, text_align::left, text_align::top);
    };
    const page::build resets = [](page* in_page, engine::rect in_box) {
        // The two texts of the heading meet at a dash.
        add_line(in_page, in_box, 30, lang_text(TXT_STAT_RESET) + " -" + lang_text(STAT_RESET_DESC), HEADING.sized(22));
        add_line(in_page, in_box, 26, lang_text(STAT_RESET_HELP2_1), NOTE);
        add_line(in_page, in_box, 26, lang_text(STAT_RESET_HELP2_2), NOTE);
        kit::add_text(in_page, in_box, lang_text(STAT_RESET_HELP2_3), SMALL_BODY, text_align::left, text_align::top);
    };
    add_part(engine::make<paged_part>(atlas_, in_room, std::vector<page::build>{desc}));
    add_part(engine::make<paged_part>(atlas_, in_room, std::vector<page::build>{resets}));
}

} // namespace packbound::ui::popups
