/*
 * Gives the game one shared reader of the design table, in which pieces look up what their own
 * rows leave out, such as the equipment type.
 */
#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/equipment/base_data/equipment_base_data.h"

namespace packbound::logic::equipment::base_data {

/// The equipment designs.
class local_data : public table_reader<equipment_base_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("equipment_base", answer::at_once, null_row::skip, lookup::linear) {
        set_shows_debug_message(false);
        set_trace_tag("equipment base local data");
    }
};

} // namespace packbound::logic::equipment::base_data
