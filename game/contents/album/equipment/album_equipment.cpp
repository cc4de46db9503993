#include "game/contents/album/equipment/album_equipment.h"

#include "game/contents/album/album_cell.h"

namespace packbound::contents::album {
namespace {

using equipment_enum = logic::equipment::equipment_enum;

constexpr double EQUIPMENT_LIST_HEIGHT = 473;
// Gear: cells of 193 x 222 drawn at 0.86, two rows scrolled sideways, 12 apart and rows 28 apart.
constexpr engine::point CARD{193, 222};
constexpr double SCALE_OFFSET = 0.86;
constexpr double CARD_GAP_H = 12;
constexpr double CARD_GAP_V = 28;
constexpr double CARD_START_X = 12;
constexpr engine::point CARD_PIC{45, 4};
constexpr engine::point LEGEND_PLACE{70, -5};
constexpr engine::rect CARD_LINES{10, 100, 175, 21};
constexpr double OPTION_HEIGHT = 80;
constexpr double OPTION_LEADING = -3;
constexpr theme::text_style LINE_STYLE = CAPTION_STYLE.sized(16);
} // namespace

namespace equipment::list {

/// A card of one kind of gear: its picture, its name, who wears it, its main stat and its first option, drawn at
/// 0.86 of its size. The card is built once; each record sets its lines and its picture.
class item : public album_cell<const logic::equipment::data::equipment_data*> {
public:
    using album_cell::album_cell;

private:
    void init() override {
        set_scale(SCALE_OFFSET);
        img_slot_ = ui_util::init_img(this, atlas(), "slot");
        pic_ = add_child(engine::make<equipment_pic>(album_equipment::CATEGORY));
        pic_->set_position(CARD_PIC.x, CARD_PIC.y);
        pic_->set_symbol_pos(LEGEND_PLACE.x, LEGEND_PLACE.y);
        pic_->set_touchable(true);
        // Only the picture opens the kind's detail; a test build also hands the tester one piece of the kind.
        const auto open = [this] {
            if (index() < 0) return;
            play_click();
            obj::reward_manager::getInstance().show_detail_popup(obj::reward_enum::TYPE_EQUIPMENT, info()->index(), 1);
            if (conf::is_test() &&
                logic::equipment::info::equipment_info_manager::getInstance().add_item_using_data_index(
                    info()->index(), -1, 0, true, true) >= 0)
                notice_manager::getInstance().show_notice(
                    logic::equipment::equipment_manager::getInstance().str_name(
                        logic::equipment::base_data::local_data::getInstance().get_data_using_index(
                            info()->base_index())) +
                    " +1");
        };
        kit::on_tap(pic_, unless_dragged({this, open}));
        // Every line of the card is written in the title font: the name, who wears it, the main stat, "???" and the
        // first option, from the top.
        const auto add_line = [this](double in_height, const theme::text_style& in_style, text_align_enum in_valign) {
            engine::text_field* const line =
                kit::add_text(this, {CARD_LINES.x, CARD_LINES.y, CARD_LINES.width, in_height}, "", in_style.titled(),
                              text_align_enum::LEFT, in_valign);
            return line;
        };
        txt_name_ = add_line(CARD_LINES.height, LINE_STYLE, text_align_enum::CENTER);
        txt_type_ = add_line(CARD_LINES.height, LINE_STYLE, text_align_enum::CENTER);
        txt_stat_ = add_line(CARD_LINES.height, LINE_STYLE, text_align_enum::CENTER);
        txt_more_ = add_line(CARD_LINES.height, LINE_STYLE.colored(theme::LIGHT_MUTED), text_align_enum::CENTER);
        txt_more_->set_text("???");
        txt_option_ = add_line(OPTION_HEIGHT, LINE_STYLE.colored(theme::LIGHT_GOOD), text_align_enum::TOP);
        txt_option_->set_leading(OPTION_LEADING);
    }
    void refresh() override {
        // A fast fling draws nothing; the list draws the cells in view once it ends.
        if (is_strong_auto_move()) return;
        const logic::equipment::data::equipment_data* const row = info();
        const auto* base =
            row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index())
                : nullptr;
        if (!base) return;
        const auto& words = logic::equipment::equipment_manager::getInstance();
        const theme::color grade_color = equipment_enum::get_grade_color(row->grade());
        txt_name_->set_text(words.str_name(base));
        const std::string wearer = words.str_equip_type(row->unit_type(), row->unit_range(), row->unit_index());
        // A kind that anyone may wear has no such line.
        if (!wearer.empty()) txt_type_->set_text(fill_text("({0})", wearer));
        txt_type_->set_visible(!wearer.empty());
        // Both take the grade's colour.
        txt_name_->set_color(grade_color);
        txt_type_->set_color(grade_color);
        const bool has_stat = row->stat() && row->stat()->index() >= 0;
        if (has_stat)
            txt_stat_->set_text(fill_text("{0} {1}", obj::stat_manager::getInstance().str_name(row->stat()->index()),
                                          words.str_stat_min_max(*row->stat())));
        txt_stat_->set_visible(has_stat);
        txt_more_->set_visible(!row->add_stat_vec().empty());
        const bool has_option = !row->ability_vec().empty();
        if (has_option)
            txt_option_->set_text(logic::ability::ability_manager::getInstance().str_ability_using_data(
                row->ability_vec().front(), logic::equipment::equipment_kind::NONE));
        txt_option_->set_visible(has_option);
        pic_->set_info(row->index(), false);
        // The name, who wears it (taking a row only when shown), then three rows kept whether shown or not.
        double line_y = CARD_LINES.y;
        for (engine::text_field* const line :
             {txt_name_.get(), txt_type_.get(), txt_stat_.get(), txt_more_.get(), txt_option_.get()}) {
            if (line == txt_type_.get() && !line->visible()) continue;
            line->set_y(line_y);
            line_y += CARD_LINES.height;
        }
    }
    /// The card leaves its cell: its picture lets go of the kind's icon.
    void reset() override {
        if (pic_) pic_->reset();
    }
    void on_click() override {}

    engine::ref<engine::image> img_slot_;
    engine::ref<equipment_pic> pic_;
    // The card's lines, from the top.
    engine::ref<engine::text_field> txt_name_, txt_type_, txt_stat_, txt_more_, txt_option_;
};

std::vector<const logic::equipment::data::equipment_data*> equipment_of_type(unsigned in_type) {
    std::vector<const logic::equipment::data::equipment_data*> rows;
    for (const auto& row : logic::equipment::data::local_data::getInstance().data()) {
        if (equipment_enum::is_croong_hammer(row.index()) || equipment_enum::is_billy_short_sword(row.index()))
            continue;
        const auto* base =
            logic::equipment::base_data::local_data::getInstance().get_data_using_index(row.base_index());
        if (base && static_cast<unsigned>(base->type()) == in_type) rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](auto* in_left, auto* in_right) {
        const unsigned order = equipment_enum::grade_compare(in_left->grade(), in_right->grade());
        if (order != equipment_enum::GRADE_COMPARE_RESULT_SAME)
            return order == equipment_enum::GRADE_COMPARE_RESULT_LEFT_HIGH;
        return in_left->index() > in_right->index();
    });
    return rows;
}

/// Every kind of gear of one slot, the best grade first.
class list : public list_view<const logic::equipment::data::equipment_data*> {
public:
    using list_view::list_view;

    /// False when no kind of that slot is listed, and the list stays empty.
    bool make(const engine::texture_atlas* in_atlas, int in_type) {
        // The list is emptied before the table is walked.
        make_list_gathered([in_type] { return equipment_of_type(static_cast<unsigned>(in_type)); }, false, in_atlas);
        return !records().empty();
    }
};

} // namespace equipment::list

album_equipment::album_equipment(engine::texture_atlas* in_atlas) : album_part_abstract(in_atlas) {}

void album_equipment::init() { init_tab(); }

void album_equipment::init_tab_item() {
    // Each sub-tab is captioned with the name of its slot.
    for (const unsigned type :
         {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ACCESSORY})
        add_sub_tab(tab_.get(), atlas_.get(), static_cast<int>(type), equipment_enum::str_equipment(type));
    // A test build also shows the body armour.
    if (conf::is_test())
        add_sub_tab(tab_.get(), atlas_.get(), static_cast<int>(equipment_enum::TYPE_ARMOR),
                    equipment_enum::str_equipment(equipment_enum::TYPE_ARMOR));
}

bool album_equipment::init_list() {
    if (list_obj_) return false;
    const engine::rect area = list_room(tab_.get(), EQUIPMENT_LIST_HEIGHT);
    const double width = CARD.x * SCALE_OFFSET;
    const double height = CARD.y * SCALE_OFFSET;
    list_obj_ = add_list_in_place<equipment::list::item, equipment::list::list>(
        this, area,
        {.axis = list_axis::horizontal,
         .item_width = width,
         .item_height = height,
         .line_length = 2,
         .gap_h = CARD_GAP_H,
         .gap_v = CARD_GAP_V,
         .start_x = CARD_START_X,
         .start_y = std::floor((area.height - 2 * height - CARD_GAP_V) / 2),
         .pool_lines = 6,
         .starts_scrolling = false});
    return true;
}

bool album_equipment::reset(int in_tab) { return reset_to(tab_.get(), in_tab, equipment_enum::TYPE_WEAPON); }

bool album_equipment::make_list(int in_type) {
    return list_obj_ && static_cast<equipment::list::list*>(list_obj_.get())->make(atlas_.get(), in_type);
}

void album_equipment::on_dispose() {
    file_loader_one_by_one::getInstance().reset_category(CATEGORY);
    album_part_abstract::on_dispose();
}

} // namespace packbound::contents::album
