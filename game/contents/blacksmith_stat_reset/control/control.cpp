/*
 * Offers the two paid resets for a chosen piece and carries one out. set_info holds the piece and
 * prices the slots; pressing a slot runs reset_stat, which charges, changes the stats, passes the
 * piece on to be stored and last tells the screen to show the result.
 */
#include "game/contents/blacksmith_stat_reset/control/control.h"

namespace packbound::contents::blacksmith_stat_reset {

using namespace parts;

namespace control {
namespace {

// The same for every piece, in Starstones.
constexpr int PRICE_ALL = 200;
constexpr int PRICE_VALUE = 350;

} // namespace

control::control(const engine::texture_atlas* in_atlas) {
    txt_desc_ = add_child(engine::make<txt_multiline>(font_finder::string_font_vexel(), HELP_SIZE, HELP_COLOR,
                                                      HELP_WIDTH, HELP_HEIGHT, HELP_PITCH, text_align_enum::LEFT));
    txt_desc_->set_position(HELP_PLACE.x, HELP_PLACE.y);
    using namespace lang_enum;
    for (const int text : {STAT_RESET_HELP1, STAT_RESET_HELP2, STAT_RESET_HELP3}) txt_desc_->add(lang_text(text));
    // The flag picks both the price and the kind of reset: true costs 200 and goes through
    // make_all_stat, false costs 350 and goes through stat_reset.
    slot_all_ = add_child(engine::make<slot::slot_stat_all_reset>(
        in_atlas, engine::callback<>{this, [this] { reset_stat(*this, true); }}));
    slot_all_->set_position(SLOT_X, SLOT_Y[0]);
    slot_value_ = add_child(engine::make<slot::slot_stat_value_reset>(
        in_atlas, engine::callback<>{this, [this] { reset_stat(*this, false); }}));
    slot_value_->set_position(SLOT_X, SLOT_Y[1]);
}

void control::on_dispose() {
    piece_.reset();
    txt_desc_ = kit::clear(txt_desc_);
    slot_all_ = kit::clear(slot_all_);
    slot_value_ = kit::clear(slot_value_);
    engine::sprite::on_dispose();
}

bool control::set_info(equipment_info* in_piece) {
    // Null is stored too, so a reset without a piece is refused, while the slots keep their old
    // price labels.
    piece_ = in_piece;
    if (!in_piece) return false;
    // Both labels read the constants that reset_stat charges, giving x200 and x350, so the price
    // shown is the price taken.
    slot_all_->txt_price_->set_text(fill_text("x{0}", PRICE_ALL));
    slot_value_->txt_price_->set_text(fill_text("x{0}", PRICE_VALUE));
    return true;
}

bool reset_stat(control& in_panel, bool in_is_all) {
    equipment_info* const piece = in_panel.select_equipment_info();
    // A piece without its table row has nothing to roll from, so it is not charged for.
    if (!piece || !piece->data() || in_panel.disposed()) return false;
    // Asked before the charge: when this gives true, nothing has been paid or changed.
    if (game_etc_manager::getInstance().check_show_online_connect_popup()) return false;
    const int price = in_is_all ? PRICE_ALL : PRICE_VALUE;
    namespace shop_enum = logic::shop::shop_enum;
    // A charge that fails ends the reset with the stats untouched, so this stays ahead of the
    // roll.
    if (!logic::user::user_data::getInstance().sub_cost(shop_enum::PAY_TYPE_RUBY, price, "")) return false;
    logic::shop::shop_connect_manager::getInstance().goods_sub(shop_enum::PAY_TYPE_RUBY, price, "stat_reset",
                                                               in_is_all ? "all" : "value");
    // A piece without its row cannot be rolled anew, and the reset ends there.
    if (in_is_all) {
        if (!piece->make_all_stat()) return false;
    } else {
        piece->stat_reset();
    }
    logic::equipment::equipment_connect_manager::getInstance().update(piece);
    logic::equipment::info::equipment_info_manager::getInstance().save_to_client(piece->type());
    logic::save_data::save_data_manager::getInstance().sync();
    // Sent last, as the screen's listener reads the piece at once to fill the result page.
    in_panel.dispatch_event(control::EVENT_SHOW_RESULT);
    return true;
}

} // namespace control

} // namespace packbound::contents::blacksmith_stat_reset
