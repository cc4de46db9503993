#include "game/ui/widgets/rebirth_piece_stat_list.h"

#include <cmath>

#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/kit.h"

namespace packbound {
namespace {

constexpr double LINE_HEIGHT = 40;

} // namespace

rebirth_piece_stat_list::rebirth_piece_stat_list(double in_row_spacing, double in_text_size,
                                                 theme::color in_text_color) {
    const theme::text_style style{in_text_size, in_text_color};
    for (int row = 0; row < LINE_COUNT; ++row) {
        const double y = row * in_row_spacing;
        lines_.push_back({kit::add_text(this, {0, y, NAME_WIDTH, LINE_HEIGHT}, "", style, text_align::left),
                          kit::add_text(this, {NAME_WIDTH, y, VALUE_WIDTH, LINE_HEIGHT}, "", style, text_align::left)});
    }
}

void rebirth_piece_stat_list::show_line(int in_row, bool in_visible) {
    lines_[in_row].name->set_visible(in_visible);
    lines_[in_row].value->set_visible(in_visible);
}

bool rebirth_piece_stat_list::set_info(const std::vector<obj::stat_data>& in_stats) {
    hide_all_item();
    if (in_stats.empty()) return false;
    int row = 0;
    for (const obj::stat_data& stat : in_stats) {
        if (row >= LINE_COUNT) break;
        set_info2(row++, obj::stat_manager::getInstance().str_name(stat.index()),
                  "+" + std::to_string(static_cast<long long>(std::trunc(stat.value()))));
    }
    return true;
}

bool rebirth_piece_stat_list::set_info2(int in_row, std::string_view in_name, std::string_view in_value) {
    if (in_row < 0 || in_row >= LINE_COUNT) return false;
    lines_[in_row].name->set_text(in_name);
    lines_[in_row].value->set_text(in_value);
    show_line(in_row, true);
    return true;
}

bool rebirth_piece_stat_list::hide_all_item() {
    for (int row = 0; row < LINE_COUNT; ++row) show_line(row, false);
    return true;
}

} // namespace packbound
