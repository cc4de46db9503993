#include "game/contents/blacksmith_disassemble/overview/overview.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <array>

#include "game/common_lib/font/font_finder.h"
#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"
#include "game/contents/blacksmith_disassemble/equipment/equipment.h"
#include "game/logic/blacksmith/disassemble/disassemble_result_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/reward/logic/reward_names.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/widgets/stat_obj_pic.h"

namespace packbound::contents::blacksmith_disassemble {
namespace {

namespace equipment_enum = logic::equipment::equipment_enum;

// Places within the screen's panel, whose upper picture frames the list and the button.
constexpr engine::rect LIST_BOX{24, 48, 450, 250};
constexpr list_layout ROWS{
    .item_width = 440, .item_height = 107, .gap_v = 11, .start_x = 10, .start_y = 10, .pool_lines = 3};
constexpr engine::rect BUTTON_BOX{491, 105, 152, 136};
/// The action's label, as the reinforcement's.
constexpr theme::color LABEL_COLOR = 0x0F9785;
// A row: the slot at its left end under the picture, the name and four stats one a line beside them.
constexpr double TEXT_X = 112;
constexpr double TEXT_WIDTH = 324;
constexpr engine::rect NAME_BOX{TEXT_X, 4, TEXT_WIDTH, 24};
constexpr double NAME_SIZE = 18;
constexpr double STAT_Y = 28;
constexpr double STAT_HEIGHT = 19;
constexpr double STAT_SIZE = 16;
constexpr int STAT_LINES = 4;
/// One green for every stat of a picked piece, whatever its grade.
constexpr theme::color STAT_COLOR = 0x07D48E;
// The picture's badges stand out past its corners.
constexpr engine::point SYMBOL_PLACE{52, -10};
constexpr engine::point LV_PLACE{-6, 64};

} // namespace

namespace overview {

namespace list {

/// One picked piece: its picture, name and first four stats. A touch explains it.
class item : public list_row<engine::ref<equipment_info>> {
public:
    explicit item(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

private:
    void init() override {
        img_slot_ = ui_util::init_img(this, atlas_, "slot");
        ui_util::on_tap(img_slot_, unless_dragged({this, &item::open_detail}));
        pic_ = add_child(engine::make<equipment_pic>(std::string{}));
        // Only the slot under it takes the touch.
        pic_->set_touchable(false);
        pic_->set_symbol_pos(SYMBOL_PLACE.x, SYMBOL_PLACE.y);
        pic_->set_lv_pos(LV_PLACE.x, LV_PLACE.y);
        txt_name_ = kit::add_text(this, NAME_BOX, "", theme::BODY_LIGHT.sized(NAME_SIZE), text_align_enum::LEFT);
        txt_name_->set_font(font_finder::title_font_vexel());
        for (int line = 0; line < STAT_LINES; ++line) {
            const engine::rect box{TEXT_X, STAT_Y + line * STAT_HEIGHT, TEXT_WIDTH, STAT_HEIGHT};
            txt_stat_vec_.emplace_back(kit::add_text(
                this, box, "", theme::BODY_LIGHT.sized(STAT_SIZE).colored(STAT_COLOR), text_align_enum::LEFT));
            txt_stat_vec_.back()->set_font(font_finder::title_font_vexel());
        }
    }

    void refresh() override {
        const equipment_info& piece = *info();
        pic_->set_info(piece.equipment_index(), false);
        pic_->set_lv(piece.lv());
        if (piece.data()) {
            txt_name_->set_text(obj::str_reward_equipment(piece.equipment_index()));
            txt_name_->set_color(equipment_enum::get_grade_color(piece.grade()));
        }
        const std::vector<obj::stat_data> stats =
            piece.stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>());
        for (int line = 0; line < STAT_LINES; ++line) {
            const bool is_shown = line < std::ssize(stats);
            txt_stat_vec_[line]->set_visible(is_shown);
            if (is_shown)
                txt_stat_vec_[line]->set_text(
                    obj::stat_manager::getInstance().str_stat(stats[line].index(), stats[line].value(), true));
        }
    }

    void reset() override { pic_->reset(); }

    void open_detail() {
        play_click();
        equipment_info* const piece = info();
        obj::reward_manager::getInstance().show_detail_popup_equipment(piece->equipment_index(), piece, false, false,
                                                                       false);
    }

    const engine::texture_atlas* atlas_;
    engine::ref<engine::image> img_slot_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    std::vector<engine::ref<engine::text_field>> txt_stat_vec_;
};

list::list(const engine::rect& in_area, const list_layout& in_layout, const engine::texture_atlas* in_atlas)
    : list_view(in_area, in_layout, [in_atlas]() -> engine::ref<row_layer> { return engine::make<item>(in_atlas); }) {}

bool list::make(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>* in_selection) {
    // The piece picked last leads.
    std::vector<engine::ref<equipment_info>> rows;
    if (in_atlas && in_selection) rows.assign(in_selection->rbegin(), in_selection->rend());
    make_list(std::move(rows));
    return !records().empty();
}

} // namespace list

btn_disassemble::btn_disassemble(const engine::texture_atlas* in_atlas)
    : action_button(in_atlas, BUTTON_BOX, lang_text(lang_enum::TXT_DISASSEMBLE), LABEL_COLOR, true, nullptr) {}

void btn_disassemble::init() {
    darken_when_pressed();
    add_action({this, &btn_disassemble::on_click});
}

bool btn_disassemble::refresh(const std::vector<equipment_info*>* in_selection) {
    if (!in_selection || in_selection->empty()) {
        set_enabled(false);
        return false;
    }
    set_enabled(true);
    has_grade_above_b_ = select_info::has_grade_above_b(*in_selection);
    return true;
}

void btn_disassemble::on_click() {
    play_click();
    const std::string warning = has_grade_above_b_ ? lang_text(lang_enum::DISASSEMBLE_CONFIRM2) : std::string{};
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::DISASSEMBLE_CONFIRM, warning),
        {this, [] {
             sound_manager::getInstance().play_effect(sound_enum::SOUND_BLACKSMITH_DISASSEMBLE);
             game_manager::getInstance().dispatch_event(
                 blacksmith_disassemble::EVENT_BLACKSMITH_DISASSEMBLE_DISASSEMBLE);
         }});
}

overview::overview(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

void overview::init() {
    btn_disassemble_ = add_child(engine::make<btn_disassemble>(atlas_));
    refresh(nullptr);
}

bool overview::init_list() {
    if (list_) return false;
    list_ = add_child(engine::make<list::list>(LIST_BOX, ROWS, atlas_));
    list_->refresh_scroll_rect();
    return true;
}

bool overview::list_make(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>* in_selection) {
    if (!list_) return false;
    return list_->make(in_atlas, in_selection);
}

} // namespace overview
} // namespace packbound::contents::blacksmith_disassemble
