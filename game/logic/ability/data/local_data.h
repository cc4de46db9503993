#pragma once

#include <string>

#include "game/common_lib/data/table_reader.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::ability::data {

/// One row of the ability table.
class ability_data {
public:
    /// False for a missing row, which leaves the record as it was made.
    bool load(const engine::json& in_row) {
        if (in_row.is_null()) return false;
        index_ = in_row["i"].as_int();
        desc_name_ = in_row["d"].as_string();
        effect_type_ = in_row["e_t"].as_int();
        return true;
    }

    int index() const { return index_; }
    /// In the current language, with the markers {0} ratio, {1} probability, {2} cooltime and {3} duration.
    std::string desc() const { return lang_text(desc_name_); }
    /// One of ability_enum::EFFECT_TYPE_*.
    int effect_type() const { return effect_type_; }

private:
    int index_ = 0;
    std::string desc_name_;
    int effect_type_ = -1;
};

/// The ability table.
class local_data : public table_reader<ability_data>, public engine::singleton<local_data> {
public:
    /// A failed reading leaves a trace line in debug builds, and no debug message.
    local_data() : table_reader("ability", answer::at_once, null_row::keep, lookup::linear) {
        set_shows_debug_message(false);
    }
};

} // namespace packbound::logic::ability::data
