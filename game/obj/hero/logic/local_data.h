#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/obj/unit/stat/unit_base_stat.h"

namespace packbound::obj {

/// The hero's values at level 1 and their growth. Its range and bullet come from its full set.
struct hero_data {
    unit_base_stat base_stat;

    void load(const engine::json& in_row) { base_stat_columns::load_growth(base_stat, in_row); }
};

} // namespace packbound::obj

namespace packbound::obj::hero::logic {

/// The hero table, which has a single row.
class local_data : public table_reader<hero_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("hero") {}

    const hero_data* get_data() const { return get_data_at(0); }
};

} // namespace packbound::obj::hero::logic

namespace packbound::obj {
using hero_table = hero::logic::local_data;
} // namespace packbound::obj
