/*
 * Shows the piece in focus as a title line and two stat columns with an arrow between them. init
 * builds the children once and hands each column its place; set_info then fills the title and the
 * left column for either slot, and brings in the arrow and the right column only for a main piece.
 * Both set_info and reset look at the title field first, so they can be called when the children
 * are not there.
 */
#include "game/contents/blacksmith_reinforcement/overview/overview.h"

namespace packbound::contents::blacksmith_reinforcement {

using namespace parts;

namespace overview {

void overview::init() {
    txt_title_ = kit::add_text(this, OVERVIEW_TITLE_BOX, "", theme::BODY_LIGHT.sized(OVERVIEW_TITLE_SIZE),
                               text_align_enum::LEFT);
    txt_arrow_ = kit::add_text(this, OVERVIEW_ARROW_BOX, "->",
                               theme::BODY_LIGHT.sized(OVERVIEW_TITLE_SIZE).colored(COLOR_AFTER));
    // The arrow shows only with a main slot's view; the title and the columns start empty.
    txt_arrow_->set_visible(false);
    before_ = add_child(engine::make<stat::stat_before>());
    before_->set_position(BEFORE_PLACE.x, BEFORE_PLACE.y);
    after_ = add_child(engine::make<stat::stat_after>());
    after_->set_position(AFTER_PLACE.x, AFTER_PLACE.y);
}

bool overview::reset() {
    if (!txt_title_) return false;
    txt_title_->set_text("");
    txt_arrow_->set_visible(false);
    before_->reset();
    after_->reset();
    return true;
}

bool overview::set_info(const equipment_info* in_piece, int in_select_type) {
    // A null piece empties the panel and answers true. Without the title field reset answers false
    // and touches nothing.
    if (!in_piece || !txt_title_) return reset();
    const bool is_main = in_select_type == SELECT_TYPE_MAIN;
    // The next level goes in first, then the name and the present level.
    std::string title = lang_text(is_main ? lang_enum::REINFORCE_LV1 : lang_enum::REINFORCE_LV2);
    // For a main piece at level 4 this puts 5 at marker 2, and the next line fills in the name and
    // 4.
    if (is_main) fill_marker(title, 2, to_text(in_piece->lv() + 1));
    txt_title_->set_text(fill_text(std::move(title), piece_name(*in_piece), in_piece->lv()));
    txt_title_->set_color(equipment_enum::get_grade_color(in_piece->data()->grade()));
    before_->set_info(in_piece, false, nullptr);
    txt_arrow_->set_visible(is_main);
    if (is_main) {
        after_->set_info(in_piece, true,
                         logic::blacksmith::reinforcement::data::local_data::getInstance().get_data_using_grade_lv(
                             in_piece->data()->grade(), in_piece->lv() + 1));
    } else {
        // The column may still hold an earlier main piece, so a material's view empties it.
        after_->reset();
    }
    return true;
}

void overview::on_dispose() {
    txt_title_ = kit::clear(txt_title_);
    txt_arrow_ = kit::clear(txt_arrow_);
    before_ = kit::clear(before_);
    after_ = kit::clear(after_);
    engine::sprite::on_dispose();
}

} // namespace overview

} // namespace packbound::contents::blacksmith_reinforcement
