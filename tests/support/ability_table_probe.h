#pragma once

#include "game/obj/unit/data/unit_ability_data.h"

namespace packbound::obj {

/// Reads any entry of a fighter's ability table, beside its named readers.
struct ability_table_probe {
    static const unit_ability_data::ability_stat_data* record(const unit_ability_data& in_table, int in_index) {
        return in_table.get_ability_stat_data(in_index);
    }
    static double number(const unit_ability_data& in_table, int in_index) { return in_table.get_stat_value(in_index); }
};

} // namespace packbound::obj
