#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/equipment/appear_set_data/equipment_appear_set_data.h"

namespace packbound::logic::equipment::appear_set_data {

/// The groups of equipment that stages drop.
class local_data : public table_reader<equipment_appear_set_data>, public engine::singleton<local_data> {
public:
    // Every element is a row, as the set table reads it.
    local_data() : table_reader("equipment_appear_set", answer::at_once, null_row::keep) {
        set_shows_debug_message(false);
        set_trace_tag("equipment appear set local data");
    }
};

} // namespace packbound::logic::equipment::appear_set_data
