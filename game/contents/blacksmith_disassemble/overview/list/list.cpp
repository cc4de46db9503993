#include "game/contents/blacksmith_disassemble/overview/list/list.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <array>

#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"
#include "game/contents/blacksmith_disassemble/equipment/equipment.h"
#include "game/logic/blacksmith/disassemble/disassemble_result_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"

namespace packbound::contents::blacksmith_disassemble {
namespace {

using equipment_enum = logic::equipment::equipment_enum;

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
class item : public list_row<engine::ref<equipment_info>>, public keeps_record<engine::ref<equipment_info>> {
public:
    /// Takes the piece to show; false for no piece.
    bool set_info(const engine::ref<equipment_info>& in_piece) override { return static_cast<bool>(in_piece); }

private:
    void init() override {
        // A plain button, without the darkening: the row's only touch target.
        btn_slot_ = ui_util::init_btn(this, atlas(), "slot", "", unless_dragged({this, &item::open_detail}));
        // The rest of the row only drags the list.
        set_click_area(nullptr);
        pic_ = add_child(engine::make<equipment_pic>(std::string{}));
        // Only the slot under it takes the touch.
        pic_->set_touchable(false);
        pic_->set_symbol_pos(SYMBOL_PLACE.x, SYMBOL_PLACE.y);
        pic_->set_lv_pos(LV_PLACE.x, LV_PLACE.y);
        txt_name_ =
            kit::add_text(this, NAME_BOX, "", theme::BODY_LIGHT.sized(NAME_SIZE).titled(), text_align_enum::LEFT);
        for (int line = 0; line < STAT_LINES; ++line) {
            const engine::rect box{TEXT_X, STAT_Y + line * STAT_HEIGHT, TEXT_WIDTH, STAT_HEIGHT};
            txt_stat_vec_.emplace_back(kit::add_text(
                this, box, "", theme::BODY_LIGHT.sized(STAT_SIZE).colored(STAT_COLOR).titled(), text_align_enum::LEFT));
        }
    }

    void refresh() override {
        if (!info()) return;
        const equipment_info& piece = *info();
        pic_->set_info(piece.equipment_index(), false);
        pic_->set_lv(piece.lv());
        if (piece.data()) {
            txt_name_->set_text(obj::reward_manager::getInstance().str_reward_equipment(piece.equipment_index()));
            txt_name_->set_color(equipment_enum::get_grade_color(piece.data()->grade()));
        }
        const std::vector<obj::stat_data> stats =
            piece.stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>());
        // All four go, then the first four stats are written and shown one by one.
        for (engine::text_field* const line : txt_stat_vec_) line->set_visible(false);
        for (int line = 0; line < STAT_LINES && line < std::ssize(stats); ++line) {
            txt_stat_vec_[line]->set_text(
                obj::stat_manager::getInstance().str_stat(stats[line].index(), stats[line].value(), true));
            txt_stat_vec_[line]->set_visible(true);
        }
    }

    void reset() override { pic_->reset(); }

    void open_detail() {
        equipment_info* const piece = info();
        if (!piece) return;
        play_click();
        obj::reward_manager::getInstance().show_detail_popup_equipment(piece->equipment_index(), piece, false, false,
                                                                       false, logic::equipment::equipment_kind::NONE,
                                                                       logic::equipment::equipment_kind::NONE);
    }

    engine::ref<engine::button> btn_slot_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    std::vector<engine::ref<engine::text_field>> txt_stat_vec_;
};

list::list(const engine::rect& in_area, const list_layout& in_layout, engine::container* in_panel)
    : list_view(
          in_area, in_layout, []() -> engine::ref<row_layer> { return engine::make<item>(); }, in_panel) {}

bool list::make(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>* in_selection) {
    // The list stands reset before the rows are taken; the piece picked last leads.
    make_list_gathered(
        [in_atlas, in_selection] {
            std::vector<engine::ref<equipment_info>> rows;
            if (in_atlas && in_selection) rows.assign(in_selection->rbegin(), in_selection->rend());
            return rows;
        },
        false, in_atlas);
    return !records().empty();
}

} // namespace list

} // namespace overview
} // namespace packbound::contents::blacksmith_disassemble
