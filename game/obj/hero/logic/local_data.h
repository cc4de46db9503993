#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/obj/unit/stat/unit_base_stat.h"

namespace packbound::obj {

/// The hero's values at level 1 and their growth. Its range and bullet come from its full set.
struct hero_data {
    unit_base_stat base_stat;

    void load(const engine::json& in_row) { base_stat.load_growth(in_row); }
};

/// The hero table, which has a single row.
class hero_table : public table_reader<hero_data>, public engine::singleton<hero_table> {
public:
    hero_table() : table_reader("hero") {}

    const hero_data* get_data() const { return get_data_at(0); }
};

} // namespace packbound::obj
