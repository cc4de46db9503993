/*
 * Lists units with their rebirth stats and points, and offers a paid reset on those that hold
 * points. A tap only opens a confirmation; the confirmed request goes to rebirth_piece_manager,
 * and the row changes when that manager's reset event arrives. The event handler finds the unit's
 * position in the list's records and redraws just that row, without rebuilding the list.
 */
#include "game/ui/popups/level_up/part_rebirth_piece_reset.h"

#include <algorithm>

#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/buy_btn.h"

namespace packbound::ui::popups::level_up_tabs {
namespace {

using logic::rebirth_piece::rebirth_piece_manager;

constexpr double DESC_HEIGHT = 56;

// One unit's entry. The look and the flash belong to view_, while this class supplies the data and
// the reset button.
class reset_row : public list_row<unit_ref> {
public:
    reset_row(double in_width, const engine::texture_atlas* in_atlas) : width_(in_width), atlas_(in_atlas) {}

    /// The unit of this row was reset: its new state, and a flash.
    void set_reset_complete_ok() {
        // Drawn before the flash starts, so the new numbers are already in place under it. The
        // picture is not set again, as the unit is the same.
        draw();
        view_->play_bright_ani(lang_text(lang_enum::REBIRTH_PIECE_RESET_OK, unit_name(info())));
    }

private:
    void init() override {
        view_ = add_child(engine::make<rebirth_unit_row>(width_));
        btn_reset_ = add_child(engine::make<buy_btn>(view_->button_box(), unless_dragged({this, &reset_row::on_reset}),
                                                     art::buy_button(atlas_)));
        btn_reset_->set_lead_icon(atlas_->get_texture("rebirth_piece_reset/reset"));
        // The price is read once, when the row is made; refresh() and draw() do not ask for it
        // again.
        const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(
            logic::shop::shop_enum::TYPE_REBIRTH_PIECE_RESET);
        if (cost) btn_reset_->set_info(cost->pay_type, cost->cost);
    }

    void refresh() override {
        if (is_strong_auto_move()) return;
        // A row can be given another unit, so a flash still running for the previous one is
        // stopped first.
        view_->stop_ani();
        view_->set_picture(info(), false);
        draw();
    }

    void reset() override { view_->stop_ani(); }

    // Shared by refresh() and the reset handler; draws all that a reset can change: stats, points
    // and the button's visibility.
    void draw() {
        const unit_ref unit = info();
        const auto without = base_stat(unit, false);
        const auto with = base_stat(unit, true);
        // Hidden up front, so that the early return below, taken when either stat set is missing,
        // leaves no button to press.
        btn_reset_->set_visible(false);
        if (!without || !with) return;
        view_->stats()->set_info(*without, *with, unit.is_hero());
        const int point = rebirth_point(unit);
        view_->set_point(fill_text("{0}/{1}", point, logic::rebirth_piece::rebirth_piece_enum::MAX_REBITH_POINT),
                         false);
        // At 0 points there is nothing to give back and the button stays hidden; from 1 point on
        // it shows.
        btn_reset_->set_visible(point >= 1);
    }

    void on_reset() {
        play_click();
        // Copied into the confirmation's callback, so the reset applies to the unit that was
        // tapped even if the row shows another one by then. Its target is looked up only on
        // confirming, and without one no request is sent.
        const unit_ref unit = info();
        popup_manager::getInstance().show_common_confirm_popup(
            lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::REBIRTH_PIECE_RESET_CONFIRM, unit_name(unit)),
            {this, [unit] {
                 if (const auto target = rebirth_target(unit))
                     rebirth_piece_manager::getInstance().reset_piece(target->first, target->second);
             }});
    }

    double width_;
    const engine::texture_atlas* atlas_;
    engine::ref<rebirth_unit_row> view_;
    engine::ref<buy_btn> btn_reset_;
};

} // namespace

void part_rebirth_piece_reset::init() {
    engine::rect room = room_;
    kit::add_text(this, kit::take_top(room, DESC_HEIGHT, theme::GRID), lang_text(lang_enum::REBIRTH_PIECE_RESET_DESC),
                  theme::BODY.sized(20), text_align::left);
    const engine::rect area = room.grown(-theme::GRID);
    // Every row is made as a reset_row, which the cast in on_reset() relies on.
    list_ = add_list<reset_row>(this, area, rebirth_unit_row::LAYOUT, area.width,
                                static_cast<const engine::texture_atlas*>(atlas_));
    list_obj_ = list_;
}

bool part_rebirth_piece_reset::add_event() {
    if (!part_abstract::add_event()) return false;
    rebirth_piece_manager::getInstance().add_event_listener(rebirth_piece_manager::EVENT_REBIRTH_PIECE_RESET, this,
                                                            &part_rebirth_piece_reset::on_reset);
    return true;
}

bool part_rebirth_piece_reset::remove_event() {
    if (!part_abstract::remove_event()) return false;
    rebirth_piece_manager::getInstance().remove_event_listeners(this);
    return true;
}

bool part_rebirth_piece_reset::reset() {
    make_list();
    return true;
}

void part_rebirth_piece_reset::make_list() { list_->make_list(listed_units(false)); }

void part_rebirth_piece_reset::on_reset(int in_unit_type, int in_unit_index) {
    // The hero is the default unit_ref whatever index arrives with it; other types are identified
    // by the index alone.
    const unit_ref unit = in_unit_type == obj::unit_enum::UNIT_TYPE_HERO ? unit_ref{} : unit_ref{in_unit_index};
    const auto& units = list_->records();
    const auto found = std::find(units.begin(), units.end(), unit);
    // A unit that is not listed needs no redraw. Otherwise its offset in the records is the row
    // number: the third record gives 2.
    if (found == units.end()) return;
    // A row out of sight shows the new state when it comes back.
    if (auto* row = list_->list()->get_item(static_cast<int>(found - units.begin())))
        static_cast<reset_row*>(row)->set_reset_complete_ok();
}

} // namespace packbound::ui::popups::level_up_tabs
