/*
 * Shows the chosen piece as a name line with the stat block under it. Both parts are built in init
 * and filled together by set_info, which falls back to reset when there is no piece.
 */
#include "game/contents/blacksmith_stat_reset/overview/overview.h"

namespace packbound::contents::blacksmith_stat_reset {

using namespace parts;

namespace overview {

void overview::init() {
    txt_name_ = kit::add_text(this, {0, 0, PIECE_WIDTH, NAME_HEIGHT}, "", theme::BODY_LIGHT.sized(theme::SIZE_HEADING),
                              text_align_enum::LEFT);
    stat_ = add_child(engine::make<stat::stat>());
    stat_->set_position(0, NAME_HEIGHT);
}

void overview::on_dispose() {
    txt_name_.dispose_and_reset();
    stat_.dispose_and_reset();
    engine::sprite::on_dispose();
}

void overview::set_name(const equipment_info& in_piece) { write_name(txt_name_, in_piece); }

bool overview::set_info(const equipment_info* in_piece) {
    if (!in_piece) {
        reset();
        return true;
    }
    // A piece without its table row leaves the panel as it was.
    if (!in_piece->data()) return true;
    set_name(*in_piece);
    stat_->set_info(in_piece);
    return true;
}

bool overview::reset() {
    // After disposal both references are empty; set_info ignores this answer and still returns
    // true for no piece.
    if (!txt_name_ || !stat_) return false;
    txt_name_->set_text("");
    stat_->reset();
    return true;
}

} // namespace overview

} // namespace packbound::contents::blacksmith_stat_reset
