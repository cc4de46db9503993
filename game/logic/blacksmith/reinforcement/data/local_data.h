#pragma once

#include "game/common_lib/data/table_reader.h"

namespace packbound::logic::blacksmith::reinforcement::data {

/// What reaching one reinforcement level costs and adds, for one grade letter. Read only, once loaded.
class reinforcement_data {
public:
    /// Makes the row of one table object.
    static reinforcement_data from_json(const engine::json& in_row);

    /// The grade letter: 0 D to 3 A.
    unsigned grade() const { return grade_; }
    /// The level reached, 2 to 5.
    unsigned level() const { return level_; }
    double gold() const { return gold_; }
    /// The share added to flat stats.
    double add_ratio() const { return add_ratio_; }
    /// The amount added to percent stats.
    double add_percent_ratio() const { return add_percent_ratio_; }

private:
    reinforcement_data(unsigned in_grade, unsigned in_level, double in_gold, double in_add_ratio,
                       double in_add_percent_ratio)
        : grade_(in_grade), level_(in_level), gold_(in_gold), add_ratio_(in_add_ratio),
          add_percent_ratio_(in_add_percent_ratio) {}

    unsigned grade_;
    unsigned level_;
    double gold_;
    double add_ratio_;
    double add_percent_ratio_;
};

/// The reinforcement table.
class local_data : public table_reader<reinforcement_data>, public engine::singleton<local_data> {
public:
    /// A failure is traced in debug builds, without a debug message.
    local_data() : table_reader("blacksmith_reinforcement") { set_shows_debug_message(false); }

    /// Takes a grade or its letter. Null for level 1, which has no row.
    const reinforcement_data* get_data_using_grade_lv(int in_grade, int in_lv) const;
};

} // namespace packbound::logic::blacksmith::reinforcement::data
