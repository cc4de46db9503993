/*
 * Shows the pieces held by the info manager as a scrolling list, each row with a picture, stat
 * lines, points and a use button. Both reset() and the manager's refresh event end in make_list(),
 * which gathers and sorts the pieces again and hands them to the list. Rows read their piece
 * through info() when they are drawn or tapped, so they store no copy of its values. init() has to
 * run before either path, since it creates the list.
 */
#include "game/ui/popups/level_up/part_rebirth_piece.h"

#include "game/ui/popups/level_up/unit_rows.h"

#include <algorithm>

#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/popup/args/rebirth_piece_use_arg.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups::level_up_tabs {
namespace {

using logic::rebirth_piece::rebirth_piece_info_manager;
namespace rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;

constexpr double DESC_HEIGHT = 56;
constexpr double ROW_HEIGHT = 142;
constexpr double ROW_GAP = 9;
// With the 11 margin used in piece_row, 11 + 120 + 11 fills ROW_HEIGHT exactly, so a change to one
// of these sizes calls for a change to the others.
constexpr double PIC_SIZE = 120;
constexpr double USE_WIDTH = 176;
// The use button is the shared atlas's "btn/btn_buy", stretched about its middle.
constexpr engine::rect USE_GRID{28, 38, 144, 2};

// One entry of the list. init() builds the parts without any piece data; refresh() fills them from
// the current piece.
class piece_row : public list_row<piece_ref> {
public:
    piece_row(double in_width, const engine::texture_atlas* in_atlas) : width_(in_width), atlas_(in_atlas) {}

private:
    void init() override {
        const kit::face use_face{common_texture("btn/btn_buy"), USE_GRID};
        kit::add_face(this, art::card(atlas_, false), {0, 0, width_, ROW_HEIGHT});
        img_pic_ = kit::add_icon(this, {11, 11, PIC_SIZE, PIC_SIZE}, nullptr);
        ui_util::on_tap(img_pic_, {this, &piece_row::on_picture});
        // Columns are laid out from the right edge: 12 of margin, the button, then 150 for the
        // points. At a width of 599 the points start at 261 and end at 401, and the button starts
        // at 411. The stat panel takes what is left between the picture and the points.
        const double point_x = width_ - USE_WIDTH - 12 - 150;
        // The stat lines are white, so they stand on night blue.
        const double text_x = PIC_SIZE + 24;
        kit::add_surface(this, kit::surface::inset, {text_x, 11, point_x - text_x - theme::GRID, PIC_SIZE});
        stats_ = add_child(engine::make<rebirth_piece_stat_list>());
        stats_->set_position(text_x + 16, 14);
        kit::add_text(this, {point_x, 14, 140, 32}, lang_text(lang_enum::REBIRTH_PIECE_POINT),
                      theme::BODY.sized(theme::SIZE_SMALL), text_align::right);
        txt_point_ = kit::add_text(this, {point_x, 48, 140, 48}, "", theme::HEADING, text_align::right);
        kit::add_button(this, {width_ - USE_WIDTH - 12, 31, USE_WIDTH, kit::BUTTON_HEIGHT}, use_face,
                        lang_text(lang_enum::USE2), unless_dragged({this, &piece_row::on_use}), false);
    }

    void refresh() override {
        // During a strong automatic scroll the row skips its drawing and keeps its earlier
        // contents.
        if (is_strong_auto_move()) return;
        const auto& piece = *info();
        if (auto* texture = common_texture(rebirth_piece_enum::get_tex_name(piece.type()))) {
            img_pic_->set_texture(texture);
            // Fitted again after each texture change, into the same box that init() gave the icon.
            kit::fit(img_pic_, {11, 11, PIC_SIZE, PIC_SIZE});
        }
        txt_point_->set_text(std::to_string(piece.point()));
        stats_->set_info(piece.stat_vec());
    }

    void on_use() {
        play_click();
        // The popup receives the piece's index, not the piece itself.
        popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_PIECE_USE, {info()->index()});
    }

    void on_picture() {
        // A row with a negative index stands for no entry, so info() is not touched.
        if (index() < 0) return;
        obj::reward_manager::getInstance().show_detail_popup_rebirth_piece(info(), true);
    }

    double width_;
    const engine::texture_atlas* atlas_;
    engine::ref<engine::image> img_pic_;
    engine::ref<rebirth_piece_stat_list> stats_;
    engine::ref<engine::text_field> txt_point_;
};

} // namespace

std::vector<piece_ref> sorted_pieces() {
    std::vector<piece_ref> pieces;
    for (const auto& piece : rebirth_piece_info_manager::getInstance().item_vec())
        if (piece) pieces.push_back(piece);
    // Sorts the local vector, so the manager's own order stays untouched. For example, a single
    // piece of 5 points, a dual one of 5 and a single one of 7 come out as 7, dual 5, single 5.
    std::stable_sort(pieces.begin(), pieces.end(), [](const piece_ref& in_left, const piece_ref& in_right) {
        if (in_left->point() != in_right->point()) return in_left->point() > in_right->point();
        const bool left_dual = in_left->type() == rebirth_piece_enum::TYPE_MULTI;
        const bool right_dual = in_right->type() == rebirth_piece_enum::TYPE_MULTI;
        if (left_dual != right_dual) return left_dual;
        // The lower index goes first among otherwise equal pieces, which keeps their order the
        // same from one rebuild to the next.
        return in_left->index() < in_right->index();
    });
    return pieces;
}

void part_rebirth_piece::init() {
    // A copy, so room_ keeps its value while the description and the list are placed.
    engine::rect room = room_;
    kit::add_text(this, kit::take_top(room, DESC_HEIGHT, theme::GRID), lang_text(lang_enum::REBIRTH_PIECE_DESC),
                  theme::BODY.sized(20), text_align::left);
    const engine::rect area = room.grown(-theme::GRID);
    list_ = add_list<piece_row>(this, area, {.item_height = ROW_HEIGHT, .gap_v = ROW_GAP}, area.width,
                                static_cast<const engine::texture_atlas*>(atlas_));
    list_obj_ = list_;
}

bool part_rebirth_piece::add_event() {
    // The listener is added only when the base class accepts the call; remove_event() mirrors
    // this, so the two stay paired.
    if (!part_abstract::add_event()) return false;
    rebirth_piece_info_manager::getInstance().add_event_listener(rebirth_piece_info_manager::EVENT_REFRESH, this,
                                                                 &part_rebirth_piece::make_list);
    return true;
}

bool part_rebirth_piece::remove_event() {
    if (!part_abstract::remove_event()) return false;
    // Removes by owner, so a further listener added to this manager for this tab would go too.
    rebirth_piece_info_manager::getInstance().remove_event_listeners(this);
    return true;
}

bool part_rebirth_piece::reset() {
    make_list();
    return true;
}

// The list stays where it stood, as far as it still reaches.
void part_rebirth_piece::make_list() { list_->make_list(sorted_pieces(), true); }

} // namespace packbound::ui::popups::level_up_tabs
