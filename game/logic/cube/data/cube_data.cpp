/*
 * Reads one row of the cube table into the ranges from which a cube's stats and options are
 * rolled. Numbered groups of columns, six for stats and four for options, are tried in turn and
 * only usable ranges are kept. The lists can therefore be shorter than the groups, and a position
 * in them does not tell the column number.
 */
#include "game/logic/cube/data/cube_data.h"

#include "game/logic/cube/cube_enum.h"
#include "game/logic/enums.h"
#include "game/logic/util/lists.h"
#include "game/logic/util/text_format.h"

namespace packbound::logic::cube::data {

using ability::data::ability_stat_minmax_data;
using equipment::data::equipment_stat_minmax_data;
using equipment::data::read_stat_range;

namespace {

constexpr int STAT_COLUMNS = 6;
constexpr int OPTION_COLUMNS = 4;

std::optional<ability_stat_minmax_data> read_option_range(const engine::json& in_row, const std::string& in_prefix) {
    // A missing column reads -1 and so fails the tests above 0 below. For the prefix "op2" the
    // suffix "_r_mi" reads the column "op2_r_mi".
    const auto column = [&](const char* in_suffix) { return in_row[in_prefix + in_suffix].as_number(-1); };
    const ability_stat_minmax_data range{in_row[in_prefix + "_i"].as_int(-1),
                                         column("_r_mi"),
                                         column("_r_ma"),
                                         column("_p_mi"),
                                         column("_p_ma"),
                                         column("_t_mi"),
                                         column("_t_ma"),
                                         column("_d_mi"),
                                         column("_d_ma")};
    // Only the ratio and probability bounds decide; the "_t" and "_d" columns may be absent and
    // then stay -1 in the range.
    const bool has_effect =
        range.ratio_min() > 0 && range.ratio_max() > 0 && range.probability_min() > 0 && range.probability_max() > 0;
    if (range.index() < 0 || !has_effect) return std::nullopt;
    return range;
}

} // namespace

bool cube_data::load(const engine::json& in_row) {
    index_ = in_row["i"].as_int();
    grade_ = in_row["g"].as_int();
    cost_ = in_row["c"].as_number();
    unit_index_ = in_row["u_i"].as_int(-1);

    stat_count_min_ = in_row["s_mi"].as_int();
    stat_count_max_ = in_row["s_ma"].as_int();
    // Columns count from 1, "s1" to "s6". Ranges are appended and never cleared, so load expects a
    // fresh object.
    for (int number = 1; number <= STAT_COLUMNS; ++number)
        if (const auto range = read_stat_range(in_row, "s" + to_text(number))) stat_vec_.push_back(*range);

    ability_count_min_ = in_row["op_mi"].as_int();
    ability_count_max_ = in_row["op_ma"].as_int();
    for (int number = 1; number <= OPTION_COLUMNS; ++number)
        if (const auto range = read_option_range(in_row, "op" + to_text(number))) ability_vec_.push_back(*range);
    // A grade outside the three borrows the normal picture, so 7 gives "overview_img/cube/0.png",
    // while grade_ itself keeps the 7.
    icon_file_path_ =
        img_path(fill_text("overview_img/cube/{0}.png", is_cube_grade(grade_) ? grade_ : cube_enum::GRADE_NORMAL));
    return true;
}

// Searches by the stat's own index, not by position; the pointer leads into this row's list.
const equipment_stat_minmax_data* cube_data::get_stat_data(int in_stat_index) const {
    return lists::find_index(stat_vec_, in_stat_index);
}

const ability_stat_minmax_data* cube_data::get_ability_data(int in_ability_index) const {
    return lists::find_index(ability_vec_, in_ability_index);
}

} // namespace packbound::logic::cube::data
