/*
 * Writes one column of the overview: a piece's name with a level, and its stats with the
 * reinforcement bonus worked in. init makes the name and a fixed set of hidden lines, and set_info
 * fills as many of them as the piece has stats. The before and after columns share all of this and
 * differ in colour and in the level and row that set_info is given.
 */
#include "game/contents/blacksmith_reinforcement/overview/stat/stat.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::contents::blacksmith_reinforcement {

using namespace parts;

namespace overview {
namespace stat {

void stat_abstract::init() {
    txt_name_ = kit::add_text(this, {0, 0, COLUMN_WIDTH, COLUMN_NAME_HEIGHT}, "", theme::BODY_LIGHT.sized(NAME_SIZE),
                              text_align_enum::LEFT);
    for (engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line :
         add_lines(this, 0, COLUMN_LINES_Y, STAT_LINE_COUNT))
        line_vec_.push_back(std::move(line));
}

bool stat_abstract::set_info(const equipment_info* in_info, bool in_is_after,
                             const logic::blacksmith::reinforcement::data::reinforcement_data* in_row) {
    // Without a piece the column keeps what it showed; emptying it is left to reset.
    if (!in_info) return false;
    const equipment_info& in_piece = *in_info;
    const int lv = in_piece.lv() + (in_is_after ? 1 : 0);
    // The column's own words, the same in every language.
    txt_name_->set_text(fill_text("{0} +{1}", piece_name(in_piece), lv));
    txt_name_->set_color(equipment_enum::get_grade_color(in_piece.data()->grade()));
    reset_stat();
    double ratio = in_piece.reinforcement_add_ratio();
    double percent = in_piece.reinforcement_add_ratio_percent();
    // The row's bonus comes on top of what the piece already has, so a null row gives the present
    // values.
    if (in_row) {
        ratio += in_row->add_ratio();
        percent += in_row->add_percent_ratio();
    }
    std::vector<obj::stat_data> shown = lists::or_empty(in_piece.stat_vec());
    // A percent stat gains points and any other grows by the ratio: 5 with a percent of 2 becomes
    // 7, and 200 with a ratio of 0.1 becomes 220. Only the copy in shown changes.
    for (obj::stat_data& stat : shown)
        stat.value(obj::stat_manager::getInstance().is_percent_unit(stat.index())
                       ? stat.value() + percent
                       : stat.value() + stat.value() * ratio);
    fill_lines(line_vec_, shown, stat_color_);
    return true;
}

// False when there is no name field to empty.
bool stat_abstract::reset() {
    if (!txt_name_) return false;
    txt_name_->set_text("");
    reset_stat();
    return true;
}

packbound::ui::popups::reward_detail_equipment::stat_obj* stat_abstract::get_stat_obj(int in_index) const {
    return in_index >= 0 && in_index < std::ssize(line_vec_) ? line_vec_[in_index].get() : nullptr;
}

void stat_abstract::reset_stat() {
    for (const engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line : line_vec_) line->hide();
}

void stat_abstract::on_dispose() {
    txt_name_ = kit::clear(txt_name_);
    for (engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line : line_vec_) kit::clear(line);
    line_vec_.clear();
    engine::sprite::on_dispose();
}

} // namespace stat

} // namespace overview

} // namespace packbound::contents::blacksmith_reinforcement
