#include "game/ui/popups/rebirth_piece_compose/rebirth_piece_compose.h"

#include <algorithm>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/rebirth_piece/rebirth_piece_compose.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/ui/popups/level_up/part_rebirth_piece.h"
#include "game/ui/popups/level_up/unit_rows.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/buy_btn.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups {
namespace {

using logic::rebirth_piece::rebirth_piece_info_manager;
namespace rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;
using piece_ref = rebirth_piece_compose::piece_ref;

constexpr double PANEL_WIDTH = 720;
constexpr double MAX_PANEL_HEIGHT = 1200;
constexpr double ROOM_ABOVE_BELOW = 240;
constexpr double CELL_HEIGHT = 103;
constexpr double CELL_PIC = 88;
constexpr double CONTROL_HEIGHT = 236;
constexpr double COMPOSE_WIDTH = 236;
constexpr double COMPOSE_HEIGHT = 150;
/// The shared price button "btn/btn_buy", stretched about its middle.
constexpr engine::rect COMPOSE_FACE_GRID{28, 38, 144, 2};
constexpr theme::color STAT_COLOR = 0x07D48E;
constexpr theme::color HELP_COLOR = theme::TEXT_ACCENT;

/// A picked piece's picture, in the screen's atlas beside its common one: "rebirth_piece/blue" becomes
/// "rebirth_piece_compose/blue_select".
engine::texture* selected_texture(const engine::texture_atlas* in_atlas, int in_type) {
    const std::string name{rebirth_piece_enum::get_tex_name(in_type)};
    const size_t slash = name.find('/');
    if (name.empty() || slash == std::string::npos) return nullptr;
    return in_atlas->get_texture("rebirth_piece_compose/" + name.substr(slash + 1) + "_select");
}

class piece_cell : public list_row<piece_ref> {
public:
    piece_cell(double in_width, const engine::texture_atlas* in_atlas,
               const rebirth_piece_compose::selection* in_selection, engine::callback<int> in_on_toggle)
        : width_(in_width), atlas_(in_atlas), selection_(in_selection), on_toggle_(std::move(in_on_toggle)) {}

private:
    void init() override {
        kit::add_surface(this, kit::surface::inset, {0, 0, width_, CELL_HEIGHT});
        img_pic_ = kit::add_icon(this, {8, 8, CELL_PIC, CELL_PIC}, nullptr);
        // Only the piece's picture picks it; the rest of the cell takes no touch.
        ui_util::on_tap(img_pic_, unless_dragged({this, &piece_cell::toggle}));
        txt_title_ = kit::add_text(this, {CELL_PIC + 16, 4, width_ - CELL_PIC - 24, 30}, "",
                                   theme::BODY_LIGHT.sized(20), text_align::left);
        stats_ = add_child(engine::make<rebirth_piece_stat_list>(29, 18, STAT_COLOR));
        stats_->set_position(CELL_PIC + 16, 30);
    }

    void refresh() override {
        if (is_strong_auto_move()) return;
        const auto& piece = *info();
        const bool is_selected = selection_->contains(piece.index());
        engine::texture* texture = is_selected ? selected_texture(atlas_, piece.type())
                                               : common_texture(rebirth_piece_enum::get_tex_name(piece.type()));
        if (texture) {
            img_pic_->set_texture(texture);
            kit::fit(img_pic_, {8, 8, CELL_PIC, CELL_PIC});
        }
        txt_title_->set_text(lang_text(lang_enum::REBIRTH_PIECE_POINT) + " " + std::to_string(piece.point()));
        stats_->set_info(piece.stat_vec());
    }

    void on_click() override {}

    void toggle() {
        if (index() < 0) return;
        on_toggle_(info()->index());
    }

    double width_;
    const engine::texture_atlas* atlas_;
    const rebirth_piece_compose::selection* selection_;
    engine::callback<int> on_toggle_;
    engine::ref<engine::image> img_pic_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<rebirth_piece_stat_list> stats_;
};

} // namespace

bool rebirth_piece_compose::selection::contains(int in_index) const {
    return std::find(indexes.begin(), indexes.end(), in_index) != indexes.end();
}

void rebirth_piece_compose::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, std::min(MAX_PANEL_HEIGHT, enums::HEIGHT() - ROOM_ABOVE_BELOW), {});
    kit::add_text(group_, kit::take_top(room, 56, theme::GRID), lang_text(lang_enum::REBIRTH_PIECE_COMPOSE_DESC1),
                  theme::BODY.sized(20), text_align::left);
    const engine::rect control = kit::take_top(room, CONTROL_HEIGHT, theme::GRID);
    kit::add_face(group_, level_up_tabs::art::card(atlas_, false), control);
    engine::rect lines = control.grown(-theme::GAP);
    const engine::rect button = kit::take_right(lines, COMPOSE_WIDTH);
    const theme::text_style line_style = theme::BODY.sized(22);
    txt_count_ = kit::add_text(group_, kit::take_top(lines, 36, 4), "", line_style, text_align::left);
    txt_point_ = kit::add_text(group_, kit::take_top(lines, 36, 4), "", line_style, text_align::left);
    txt_stat_ = kit::add_text(group_, kit::take_top(lines, 36, 4), "", line_style, text_align::left);
    txt_dual_ = kit::add_text(group_, kit::take_top(lines, 36, 4), "", line_style, text_align::left);
    txt_help_ = kit::add_text(group_, lines, lang_text(lang_enum::REBIRTH_PIECE_COMPOSE_DESC),
                              line_style.colored(HELP_COLOR), text_align::left);
    btn_compose_ = group_->add_child(
        engine::make<buy_btn>(kit::centered(button, button.width, COMPOSE_HEIGHT),
                              engine::callback<>{this, &rebirth_piece_compose::on_compose_btn},
                              kit::face{common_texture(embed_image_common_name::btn_buy), COMPOSE_FACE_GRID}));
    const engine::rect area = room.grown(-theme::GRID);
    const double cell_width = (area.width - 20) / 2;
    grid_ = add_list<piece_cell>(
        group_, area,
        {.item_width = cell_width, .item_height = CELL_HEIGHT, .line_length = 2, .gap_h = 20, .gap_v = 10}, cell_width,
        static_cast<const engine::texture_atlas*>(atlas_), static_cast<const selection*>(&selection_),
        engine::callback<int>{this, &rebirth_piece_compose::on_toggle});
    complete_init();
}

void rebirth_piece_compose::refresh() {
    remove_click_event();
    reset_selection();
}

void rebirth_piece_compose::reset_selection() {
    selection_ = {};
    grid_->make_list(level_up_tabs::sorted_pieces());
    const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(
        logic::shop::shop_enum::TYPE_REBIRTH_PIECE_COMPOSE);
    if (price) btn_compose_->set_info2(price->pay_type, price->cost, lang_text(lang_enum::COMPOSE));
    refresh_panel();
}

void rebirth_piece_compose::on_toggle(int in_piece_index) {
    auto& chosen = selection_.indexes;
    const auto found = std::find(chosen.begin(), chosen.end(), in_piece_index);
    if (found != chosen.end()) {
        chosen.erase(found);
    } else if (chosen.size() < static_cast<size_t>(rebirth_piece_enum::COMPOSE_COUNT)) {
        chosen.push_back(in_piece_index);
    } else {
        return;
    }
    sound_manager::getInstance().play_effect(sound_enum::SOUND_BUTTON);
    grid_->refresh();
    refresh_panel();
}

void rebirth_piece_compose::refresh_panel() {
    std::vector<const logic::rebirth_piece::rebirth_piece_info*> pieces;
    for (const int index : selection_.indexes)
        if (const auto* piece = rebirth_piece_info_manager::getInstance().get_info_using_index(index))
            pieces.push_back(piece);
    const auto expected =
        logic::rebirth_piece::make_compose_data(pieces).value_or(logic::rebirth_piece::rebirth_piece_compose_data{});
    const int count = static_cast<int>(selection_.indexes.size());
    namespace kinds = rebirth_piece_enum;
    txt_count_->set_text(lang_text(lang_enum::REBIRTH_PIECE_SELECT_COUNT, count));
    txt_point_->set_text(lang_text(lang_enum::REBIRTH_PIECE_POINT_EXPECT, expected.point));
    txt_stat_->set_text(lang_text(lang_enum::REBIRTH_PIECE_STAT_EXPECT, expected.get_stat_value(kinds::TYPE_ATK),
                                  expected.get_stat_value(kinds::TYPE_DEF), expected.get_stat_value(kinds::TYPE_HP),
                                  expected.get_stat_value(kinds::TYPE_MP)));
    txt_dual_->set_text(lang_text(lang_enum::REBIRTH_PIECE_DUAL_PROB,
                                  static_cast<int>(std::floor(expected.dual_probability * 100 + 0.5))));
    const bool is_full = count >= kinds::COMPOSE_COUNT;
    btn_compose_->set_enabled(is_full);
    btn_compose_->set_alpha(is_full ? 1 : 0.5);
    txt_help_->set_visible(!is_full);
}

void rebirth_piece_compose::on_compose_btn() {
    play_click();
    popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::TXT_CONFIRM),
                                                           lang_text(lang_enum::REBIRTH_PIECE_COMPOSE_CONFIRM),
                                                           {this, &rebirth_piece_compose::do_compose});
}

void rebirth_piece_compose::do_compose() {
    if (selection_.indexes.size() != static_cast<size_t>(rebirth_piece_enum::COMPOSE_COUNT)) return;
    if (!logic::rebirth_piece::compose(selection_.indexes)) return;
    reset_selection();
    logic::save_data::save_data_manager::getInstance().sync();
}

} // namespace packbound::ui::popups
