#pragma once

#include <string>

#include "game/common_lib/data/table_reader.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::ability::data {

/// One row of the ability table.
struct ability_data {
    int index = 0;
    std::string desc_id;
    /// One of ability_enum::EFFECT_TYPE_*.
    int effect_type = -1;

    static ability_data from_json(const engine::json& in_row) {
        return {in_row["i"].as_int(), in_row["d"].as_string(), in_row["e_t"].as_int()};
    }
    /// With the markers {0} ratio, {1} probability, {2} cooltime and {3} duration.
    std::string desc() const { return lang_text(desc_id); }
};

/// The ability table.
class local_data : public table_reader<ability_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("ability", answer::at_once, null_row::keep) {}
};

} // namespace packbound::logic::ability::data
