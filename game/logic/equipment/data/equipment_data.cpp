/*
 * Turns one row of the equipment table into a piece: its price and restrictions, a main stat, the
 * candidates for additional stats and the options. Stat ranges come from read_stat_range and
 * options from read_option; both answer nothing for an unfilled group of columns, so the lists
 * hold filled ones only. get_stat_data later finds a range in either place, the main stat first.
 */
#include "game/logic/equipment/data/equipment_data.h"

#include "game/logic/util/lists.h"

namespace packbound::logic::equipment::data {

namespace {
constexpr int ADD_STAT_COLUMNS = 5;
constexpr int OPTION_COLUMNS = 2;
} // namespace

std::optional<ability::data::ability_stat_data> read_option(const engine::json& in_row, const std::string& in_prefix) {
    // The fallback is -1 rather than 0, which keeps an absent column distinct from a real zero
    // when is_option_given judges the option.
    const auto column = [&](const char* in_suffix) { return in_row[in_prefix + in_suffix].as_number(-1); };
    const ability::data::ability_stat_data option{in_row[in_prefix + "_i"].as_int(-1), column("_r"), column("_p"),
                                                  column("_t"), column("_d")};
    if (!ability::data::is_option_given(option)) return std::nullopt;
    return option;
}

bool equipment_data::load(const engine::json& in_row) {
    index_ = in_row["i"].as_int();
    base_index_ = in_row["ba_i"].as_int();
    grade_ = in_row["g"].as_int();
    cost_type_ = in_row["c_t"].as_int();
    cost_ = in_row["c"].as_number();
    pick_enable_ = in_row["p_e"].as_bool();
    is_unique_ = in_row["i_u"].as_bool();
    unit_type_ = in_row["u_t"].as_int(ANY);
    unit_range_ = in_row["u_r"].as_int(ANY);
    unit_index_ = in_row["u_i"].as_int(ANY);

    stat_ = read_stat_range(in_row, "s");
    add_stat_count_min_ = in_row["as_mn"].as_int();
    add_stat_count_max_ = in_row["as_mx"].as_int();
    for (int number = 1; number <= ADD_STAT_COLUMNS; ++number) {
        const auto range = read_stat_range(in_row, "as" + std::to_string(number));
        // Needs stat_ to be read already: a candidate for the main stat is dropped, so main stat 3
        // with candidates 3, 5 and 7 leaves 5 and 7.
        if (range && !(stat_ && stat_->index() == range->index())) add_stat_vec_.push_back(*range);
    }

    ability_count_min_ = in_row["op_mn"].as_int();
    ability_count_max_ = in_row["op_mx"].as_int();
    for (int number = 1; number <= OPTION_COLUMNS; ++number)
        if (const auto option = read_option(in_row, "op" + std::to_string(number))) ability_vec_.push_back(*option);
    equipment_sub_index_ = in_row["e_s_i"].as_int(-1);
    return true;
}

const equipment_stat_minmax_data* equipment_data::get_stat_data(int in_stat_index) const {
    // The pointer leads into this row, so it lasts no longer than the row itself.
    return stat_ && stat_->index() == in_stat_index ? &*stat_ : lists::find_index(add_stat_vec_, in_stat_index);
}

} // namespace packbound::logic::equipment::data
