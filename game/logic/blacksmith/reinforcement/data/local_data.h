#pragma once

#include "game/common_lib/data/table_reader.h"

namespace packbound::logic::blacksmith::reinforcement::data {

/// What reaching one reinforcement level costs and adds, for one grade letter.
struct reinforcement_data {
    int grade = 0;
    int level = 0;
    double gold = 0;
    /// The share added to flat stats.
    double add_ratio = 0;
    /// The amount added to percent stats.
    double add_percent_ratio = 0;

    static reinforcement_data from_json(const engine::json& in_row);
};

/// The reinforcement table.
class local_data : public table_reader<reinforcement_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("blacksmith_reinforcement") {}

    /// Takes a grade or its letter. Null for level 1, which has no row.
    const reinforcement_data* get_data_using_grade_lv(int in_grade, int in_lv) const;
};

} // namespace packbound::logic::blacksmith::reinforcement::data
