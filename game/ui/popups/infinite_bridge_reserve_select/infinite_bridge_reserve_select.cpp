/*
 * Lets the player page through floors and pay gold to reserve one. Opening the list or touching a
 * cell sends the floor through the base's selection event, which stores it and has the button
 * priced anew. A touch on that button asks for confirmation, and only the confirmed step takes the
 * gold, records the reservation and closes the popup. Turning a page replaces the cells' floors
 * but sends no selection.
 */
#include "game/ui/popups/infinite_bridge_reserve_select/infinite_bridge_reserve_select.h"

#include <algorithm>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"
#include "game/sound/sound_manager.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {

namespace {

constexpr double ARROW_GAP = 8;
constexpr int RESERVE_GOLD_PER_FLOOR = 600;

logic::infinite_bridge::infinite_bridge_info_manager& progress() {
    return logic::infinite_bridge::infinite_bridge_info_manager::getInstance();
}

} // namespace

namespace infinite_bridge_reserve_select::stage {

// The arrows stand either side of the grid, at its middle; the right one is the left one mirrored, which turns it
// about its left edge.
stage_list::stage_list(const engine::texture_atlas* in_atlas) : stage_list_abstract(in_atlas) {
    engine::texture* const face = common_texture(embed_image_common_name::btn_arrow_left);
    const engine::point grid = infinite_bridge_map_select::stage::grid_extent();
    const double arrow_y = (grid.y - face->height()) / 2;
    // Each arrow turns one page, within the first and the last, in silence; only a cell clicks.
    const auto turn = [this](int in_step) {
        // The step is captured by value because the handler runs long after this call has
        // returned.
        return [this, in_step] {
            page_ = std::clamp(page_ + in_step, 0, MAX_PAGE);
            refresh();
        };
    };
    btn_left_ = ui_util::init_btn_using_texture(this, face, nullptr, {this, turn(-1)}, -ARROW_GAP - face->width(),
                                                arrow_y, true);
    // Placed one face width further right than the gap alone needs: mirrored about its left edge,
    // the arrow is drawn back over that width and ends up ARROW_GAP from the grid.
    btn_right_ = ui_util::init_btn_using_texture(this, face, nullptr, {this, turn(1)},
                                                 grid.x + ARROW_GAP + face->width(), arrow_y, true);
    btn_right_->set_scale_x(-1);
}

bool stage_list::reset() {
    page_ = 0;
    // Must come before the selection, since it drops whichever cell was chosen; the selection then
    // reports floor 100 to the popup.
    refresh();
    select(items_.front());
    return true;
}

// Ten floors apart, two hundred to a page: 100 to 290, then 300 to 490 and so on to 2290.
bool stage_list::refresh() {
    if (selected_) selected_->set_clear();
    // Without this, the cell chosen on the old page would refuse a touch on the new one, as
    // selecting the cell already chosen does nothing.
    selected_ = nullptr;
    // Page 2, cell 3 gives 100 + 400 + 30 = 530. The floors are set before the marking below,
    // which reads them from the cells.
    for (int at = 0; at < std::ssize(items_); ++at) items_[at]->set_info(100 + 200 * page_ + 10 * at);
    infinite_bridge_map_select::stage::mark_cleared(items_);
    btn_left_->set_enabled(page_ > 0);
    btn_right_->set_enabled(page_ < MAX_PAGE);
    return true;
}

} // namespace infinite_bridge_reserve_select::stage

namespace infinite_bridge_reserve_select {

// The reserve's floors are written on the move's buttons.
infinite_bridge_map_select::stage::stage_list_abstract*
infinite_bridge_reserve_select::make_list(engine::container* in_parent, const engine::rect& in_box) {
    auto* const list = in_parent->add_child(engine::make<stage::stage_list>(atlas_.get()));
    list->set_position(in_box.x, in_box.y);
    return list;
}

buy_btn* infinite_bridge_reserve_select::make_buy(engine::container* in_parent, engine::texture* in_texture,
                                                  engine::callback<> in_callback) {
    return in_parent->add_child(engine::make<buy_btn>(in_texture, std::move(in_callback)).get());
}

void infinite_bridge_reserve_select::onHide() {
    floor_select::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

// The cast holds because make_list builds this very type.
void infinite_bridge_reserve_select::open_list() { static_cast<stage::stage_list&>(*list_).reset(); }

int infinite_bridge_reserve_select::cost() const {
    const int above = select_stage_lv_ - progress().current_stage();
    // From floor 250, reserving 300 costs 50 * 600 = 30000 gold; a floor at or below the current
    // one costs 0.
    return above > 0 ? RESERVE_GOLD_PER_FLOOR * above : 0;
}

void infinite_bridge_reserve_select::show_choice(buy_btn& io_button) const {
    io_button.set_info(logic::shop::shop_enum::PAY_TYPE_GOLD, cost());
}

void infinite_bridge_reserve_select::on_buy() {
    if (chosen() <= progress().current_stage()) {
        // Confirming this warning does nothing, so no gold is spent.
        ask(lang_text(lang_enum::IB_RESERVE_WARNING), {this, [] {}});
        return;
    }
    ask(lang_text(lang_enum::IB_RESERVE_CONFIRM, chosen()), {this, &infinite_bridge_reserve_select::reserve});
}

void infinite_bridge_reserve_select::reserve() {
    // Tested again because this runs only at the confirmation, against the bridge's floor at that
    // moment.
    if (!is_reached(chosen()) || chosen() <= progress().current_stage()) return;
    const int price = cost();
    // A refused payment ends here, with nothing reserved and the popup still open.
    if (!logic::user::user_data::getInstance().sub_cost(logic::shop::shop_enum::PAY_TYPE_GOLD, price, "")) return;
    logic::shop::shop_connect_manager::getInstance().goods_sub(logic::shop::shop_enum::PAY_TYPE_GOLD, price,
                                                               "ib reserve", std::to_string(chosen()));
    progress().reserve_stage_set(chosen(), true);
    // Comes last so that the save it syncs already follows the payment and the reservation.
    finish();
}

} // namespace infinite_bridge_reserve_select

} // namespace packbound::ui::popups
