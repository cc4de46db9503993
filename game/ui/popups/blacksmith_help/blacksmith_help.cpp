#include "game/ui/popups/blacksmith_help/blacksmith_help.h"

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

constexpr double PANEL_WIDTH = 704;
constexpr double PANEL_HEIGHT = 920;
constexpr double HEADER_HEIGHT = 150;
constexpr double PICTURE_SIZE = 140;
constexpr double ARROW_WIDTH = 64;
constexpr theme::color HEADING_COLOR = 0xFF6600;
constexpr theme::color BODY_COLOR = 0x00CCCC;
constexpr theme::text_style HEADING = theme::HEADING_LIGHT.sized(26).colored(HEADING_COLOR);
constexpr theme::text_style SUBHEADING = theme::BODY_LIGHT.sized(22).colored(HEADING_COLOR);
constexpr theme::text_style BODY = theme::BODY_LIGHT.sized(20).colored(BODY_COLOR);
constexpr kit::tab_colors TAB_COLORS{.selected = 0x07DEE6, .normal = theme::BLACK};
constexpr double LINE = 30;

engine::text_field* add_line(engine::container* in_parent, engine::rect& out_room, double in_height,
                             std::string_view in_text, const theme::text_style& in_style) {
    return kit::add_text(in_parent, kit::take_top(out_room, in_height, 4), in_text, in_style, text_align::left,
                         text_align::top);
}

/// A page whose build is a function of the room it may fill.
class page : public page_abstract {
public:
    using build = std::function<void(page*, engine::rect)>;
    page(engine::rect in_room, build in_build) : room_(in_room), build_(std::move(in_build)) {}

private:
    void init() override { build_(this, room_); }

    engine::rect room_;
    build build_;
};

/// A part of pages that turn with two arrows; one page shows no arrows.
class paged_part : public part_abstract {
public:
    paged_part(engine::texture_atlas* in_atlas, engine::rect in_room, std::vector<page::build> in_pages)
        : part_abstract(in_atlas), room_(in_room), builds_(std::move(in_pages)) {}

private:
    void init() override {
        const engine::rect inner = room_.grown(-theme::GAP);
        const engine::rect page_room = inner.grown(-theme::GRID);
        for (page::build& build : builds_)
            add_page(add_child(engine::make<page>(builds_.size() > 1 ? page_room : inner, std::move(build))));
        if (builds_.size() > 1)
            // Astride the panel's edges, clear of the text.
            init_arrow(room_.x - ARROW_WIDTH + 8, room_.right() - 8, room_.y + room_.height / 2 - 40);
    }

    engine::rect room_;
    std::vector<page::build> builds_;
};

/// One reinforcement item: its slot, name and what it does.
void add_item_block(engine::container* in_parent, const engine::texture_atlas* in_atlas, engine::rect in_box,
                    int in_item) {
    const obj::item_data* const item = obj::item_table::getInstance().get_data_using_index(in_item);
    if (!item) return;
    const engine::rect slot{in_box.x, in_box.y, in_box.height, in_box.height};
    kit::add_icon(in_parent, slot, in_atlas->get_texture("slot_on"));
    kit::add_pic(in_parent, slot.grown(-12), item->icon_file_path);
    kit::take_left(in_box, in_box.height);
    add_line(in_parent, in_box, 34, item->name(), SUBHEADING.colored(BODY_COLOR));
    kit::add_text(in_parent, in_box, item->desc(), BODY, text_align::left, text_align::top);
}

/// One title: its benefits, the points it needs and a gauge of the player's total against them.
void add_point_buff_desc(engine::container* in_parent, engine::rect in_box, int in_tier) {
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    add_line(in_parent, in_box, LINE, rules.str_point_type(in_tier), SUBHEADING);
    for (int benefit = 1; benefit <= std::min(in_tier, 4); ++benefit)
        add_line(in_parent, in_box, 26, "- " + rules.set_point_buff(benefit, false), BODY.colored(HEADING_COLOR));
    const int target = rules.get_target_point(in_tier);
    const int point = reinforcement_info_manager::getInstance().point();
    add_line(in_parent, in_box, 26,
             lang_text(lang_enum::REINFORCEMENT_POINT_DESC4, UserCurrency::thousandsSeperate(target)), BODY);
    kit::gauge* const gauge = kit::add_gauge(in_parent, kit::take_top(in_box, 32, 4), kit::hue::gold);
    gauge->set_ratio(std::clamp(static_cast<double>(point) / target, 0.0, 1.0));
    gauge->set_text(UserCurrency::thousandsSeperate(point) + "/" + UserCurrency::thousandsSeperate(target));
}

/// The points of one grade, for each level an attempt aims at.
void add_point_lines(engine::container* in_parent, engine::rect& out_room, int in_grade) {
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    const std::string grade = equipment_enum::str_grade(in_grade, false);
    const theme::text_style style = BODY.colored(equipment_enum::get_grade_color(in_grade));
    add_line(in_parent, out_room, LINE, lang_text(lang_enum::REINFORCEMENT_HELP1, grade), style.sized(22));
    for (int lv = 2; lv <= 5; ++lv) {
        add_line(in_parent, out_room, 28,
                 lang_text(lang_enum::REINFORCEMENT_HELP2, grade, lv, rules.get_add_point(in_grade, lv, true), grade,
                           lv, rules.get_add_point(in_grade, lv, false)),
                 style);
    }
}

} // namespace

void blacksmith_help_abstract::init_frame(const header& in_header, const std::vector<int>& in_labels) {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, lang_text(in_header.title));
    engine::rect top = kit::take_top(room, HEADER_HEIGHT);
    const engine::rect picture = kit::take_left(top, PICTURE_SIZE, theme::MARGIN);
    kit::add_slot(group_, kit::hue::blue, picture);
    kit::add_pic(group_, picture.grown(-6), enums::img_path(in_header.picture));
    if (engine::image* const icon = ui_util::init_img(group_, atlas_, in_header.icon, picture.x - 8, picture.y - 8))
        icon->set_scale(0.6);
    kit::add_text(group_, top, lang_text(in_header.desc), theme::BODY, text_align::left);
    std::vector<std::string> labels;
    for (const int label : in_labels) labels.push_back(lang_text(label));
    tab_list_ = kit::add_tabs(group_, kit::take_top(room, kit::TAB_HEIGHT, theme::GRID), labels,
                              {this, &blacksmith_help_abstract::show_part}, {}, TAB_COLORS);
    kit::add_surface(group_, kit::surface::inset, room);
    make_parts(room);
    complete_init();
}

void blacksmith_help_abstract::add_part(part_abstract* in_part) {
    in_part->hide();
    parts_.emplace_back(group_->add_child(in_part));
}

void blacksmith_help_abstract::refresh() { tab_list_->reset(0); }

void blacksmith_help_abstract::show_part(int in_tab) {
    if (in_tab < 0 || in_tab >= std::ssize(parts_) || current_part_ == parts_[in_tab]) return;
    if (current_part_) current_part_->hide();
    current_part_ = parts_[in_tab];
    current_part_->show();
}

void blacksmith_reinforcement_help::init_contents() {
    using namespace lang_enum;
    init_frame({"icon", "overview_img/blacksmith/reinforcement/pic.png", REINFORCEMENT_TITLE, REINFORCEMENT_DESC},
               {REINFORCEMENT_TAB1, REINFORCEMENT_TAB2, REINFORCEMENT_TAB3, REINFORCEMENT_TAB4});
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
        add_line(in_page, in_box, 40, lang_text(REINFORCEMENT_EQUIPMENT), HEADING);
        add_line(in_page, in_box, 32, lang_text(REINFORCEMENT_EQUIPMENT_DESC), SUBHEADING);
        kit::add_text(in_page, in_box, lang_text(REINFORCEMENT_EQUIPMENT_DESC1), BODY, text_align::left,
                      text_align::top);
    };
    const page::build rules2 = [](page* in_page, engine::rect in_box) {
        add_line(in_page, in_box, 40, lang_text(REINFORCEMENT_HELP), HEADING);
        constexpr int STEPS[] = {REINFORCEMENT_HELP_DESC1, REINFORCEMENT_HELP_DESC2, REINFORCEMENT_HELP_DESC3,
                                 REINFORCEMENT_HELP_DESC4, REINFORCEMENT_HELP_DESC5, REINFORCEMENT_HELP_DESC6,
                                 REINFORCEMENT_HELP_DESC7, REINFORCEMENT_HELP_DESC8};
        const double step = in_box.height / std::size(STEPS);
        for (const int line : STEPS) add_line(in_page, in_box, step - 4, lang_text(line), BODY);
    };
    const page::build rules3 = [atlas](page* in_page, engine::rect in_box) {
        add_line(in_page, in_box, 40, lang_text(REINFORCEMENT_ADD_ITEM), HEADING);
        add_line(in_page, in_box, 32, lang_text(REINFORCEMENT_ADD_ITEM_DESC1), SUBHEADING);
        add_line(in_page, in_box, 120, lang_text(REINFORCEMENT_ADD_ITEM_DESC2), BODY);
        add_item_block(in_page, atlas, kit::take_top(in_box, 112), obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD);
        add_item_block(in_page, atlas, kit::take_top(in_box, 112), obj::item_enum::TYPE_REINFORCEMENT_SAFE);
    };
    add_part(engine::make<paged_part>(atlas, in_room, std::vector<page::build>{rules1, rules2, rules3}));

    const auto point_header = [](engine::container* in_page, engine::rect& out_box, int in_heading) {
        add_line(in_page, out_box, 36, lang_text(in_heading), HEADING);
        add_line(in_page, out_box, LINE,
                 lang_text(REINFORCEMENT_POINT,
                           UserCurrency::thousandsSeperate(reinforcement_info_manager::getInstance().point())),
                 BODY);
    };
    const page::build titles1 = [point_header](page* in_page, engine::rect in_box) {
        point_header(in_page, in_box, ACHIEVEMENT);
        add_line(in_page, in_box, 96, lang_text(REINFORCEMENT_POINT_DESC1), BODY.colored(HEADING_COLOR));
        add_point_buff_desc(in_page, kit::row(in_box, 0, 2), 1);
        add_point_buff_desc(in_page, kit::row(in_box, 1, 2), 2);
    };
    const page::build titles2 = [point_header](page* in_page, engine::rect in_box) {
        point_header(in_page, in_box, ACHIEVEMENT);
        add_point_buff_desc(in_page, kit::row(in_box, 0, 2), 3);
        add_point_buff_desc(in_page, kit::row(in_box, 1, 2), 4);
    };
    add_part(engine::make<paged_part>(atlas, in_room, std::vector<page::build>{titles1, titles2}));

    const auto points = [point_header](int in_first, int in_second) {
        return [point_header, in_first, in_second](page* in_page, engine::rect in_box) {
            point_header(in_page, in_box, REINFORCEMENT_TAB4);
            add_line(in_page, in_box, 56, lang_text(REINFORCEMENT_POINT_HELP1), BODY.colored(HEADING_COLOR));
            add_point_lines(in_page, in_box, in_first);
            kit::take_top(in_box, 12, 0);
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
    init_frame({"icon_reset", "overview_img/blacksmith/stat_reset/pic.png", STAT_RESET_TITLE2, STAT_RESET_TITLE_DESC},
               {STAT_RESET_TITLE, STAT_RESET_TAB});
}

void blacksmith_stat_reset_help::make_parts(const engine::rect& in_room) {
    using namespace lang_enum;
    const page::build desc = [](page* in_page, engine::rect in_box) {
        add_line(in_page, in_box, 40, lang_text(STAT_RESET_TITLE), HEADING);
        kit::add_text(in_page, in_box, lang_text(STAT_RESET_STORY1), BODY, text_align::left, text_align::top);
    };
    const page::build resets = [](page* in_page, engine::rect in_box) {
        // The two texts of the heading meet at a dash.
        add_line(in_page, in_box, 40, lang_text(TXT_STAT_RESET) + " -" + lang_text(STAT_RESET_DESC), HEADING);
        add_line(in_page, in_box, 32, lang_text(STAT_RESET_HELP2_1), SUBHEADING);
        add_line(in_page, in_box, 32, lang_text(STAT_RESET_HELP2_2), SUBHEADING);
        kit::add_text(in_page, in_box, lang_text(STAT_RESET_HELP2_3), BODY, text_align::left, text_align::top);
    };
    add_part(engine::make<paged_part>(atlas_, in_room, std::vector<page::build>{desc}));
    add_part(engine::make<paged_part>(atlas_, in_room, std::vector<page::build>{resets}));
}

} // namespace packbound::ui::popups
