/*
 * Shows stats as rows of two text fields that are made once and then only rewritten, shown or
 * hidden. The list makes its rows in its constructor and passes each stat, or a pair of ready
 * texts, to the row's own set_info or set_info2. Filling from a vector replaces the whole list,
 * while writing by row number touches that row alone.
 */
#include "game/ui/widgets/rebirth_piece_stat_list.h"

#include <cmath>

#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/kit.h"

namespace packbound {
namespace {

// A line: the name, then the value right of it.
constexpr double NAME_WIDTH = 70;
constexpr double VALUE_WIDTH = 77;
// Taller than the list's default spacing of 29, so the boxes of neighbouring rows overlap by 11
// there.
constexpr double HEIGHT = 40;

} // namespace

rebirth_piece_stat::rebirth_piece_stat(unsigned in_text_size, theme::color in_text_color) {
    const theme::text_style style = theme::text_style{static_cast<double>(in_text_size), in_text_color}.titled();
    txt_name_ = kit::add_text(this, {0, 0, NAME_WIDTH, HEIGHT}, "", style, text_align_enum::LEFT);
    txt_value_ = kit::add_text(this, {NAME_WIDTH, 0, VALUE_WIDTH, HEIGHT}, "", style, text_align_enum::LEFT);
}

bool rebirth_piece_stat::set_info(const obj::stat_data* in_stat) {
    if (!in_stat) return false;
    // The fraction is dropped, not rounded: 12.9 shows as "+12".
    set_info2(obj::stat_manager::getInstance().str_name(in_stat->index()),
              "+" + std::to_string(static_cast<long long>(std::trunc(in_stat->value()))));
    return true;
}

void rebirth_piece_stat::set_info2(std::string_view in_name, std::string_view in_value) {
    txt_name_->set_text(in_name);
    txt_value_->set_text(in_value);
}

rebirth_piece_stat_list::rebirth_piece_stat_list(double in_row_spacing, unsigned in_text_size,
                                                 theme::color in_text_color) {
    for (int row = 0; row < LINE_COUNT; ++row) {
        rebirth_piece_stat* const line = add_child(engine::make<rebirth_piece_stat>(in_text_size, in_text_color));
        // With the default spacing the rows start at 0, 29, 58 and 87.
        line->set_y(row * in_row_spacing);
        lines_.emplace_back(line);
    }
}

bool rebirth_piece_stat_list::set_info(const std::vector<obj::stat_data>& in_stats) {
    // Rows left from a longer list would otherwise stay visible under a shorter one.
    hide_all_item();
    if (in_stats.empty()) return false;
    int row = 0;
    for (const obj::stat_data& stat : in_stats) {
        // Stats past the fourth are left out without notice, and the answer is still true.
        if (row >= LINE_COUNT) break;
        lines_[row]->set_info(&stat);
        lines_[row++]->show();
    }
    return true;
}

// The other rows keep their texts and visibility, so a caller that starts a new set calls
// hide_all_item first.
bool rebirth_piece_stat_list::set_info2(int in_row, std::string_view in_name, std::string_view in_value) {
    if (in_row < 0 || in_row >= LINE_COUNT) return false;
    lines_[in_row]->set_info2(in_name, in_value);
    lines_[in_row]->show();
    return true;
}

// The row's own texts go before the base class disposes the sprite that holds them.
void rebirth_piece_stat::on_dispose() {
    txt_name_.dispose_and_reset();
    txt_value_.dispose_and_reset();
    engine::sprite::on_dispose();
}

void rebirth_piece_stat_list::on_dispose() {
    for (engine::ref<rebirth_piece_stat>& line : lines_) line.dispose_and_reset();
    // Drops the emptied references, so hide_all_item finds no rows after this.
    lines_.clear();
    engine::sprite::on_dispose();
}

bool rebirth_piece_stat_list::hide_all_item() {
    for (rebirth_piece_stat* const line : lines_) line->hide();
    return true;
}

} // namespace packbound
