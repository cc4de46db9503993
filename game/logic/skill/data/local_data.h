/*
 * Gives the program one shared skill table, filled through `table_reader`; `skill_info_manager`
 * finds its rows here by skill index.
 */
#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/skill/data/skill_data.h"

namespace packbound::logic::skill::data {

/// The skill table.
class local_data : public table_reader<skill_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("skill", answer::at_once, null_row::fail, lookup::linear) {}

    int max_index() const { return static_cast<int>(data().size()); }
};

} // namespace packbound::logic::skill::data
