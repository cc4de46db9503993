#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/equipment/set_data/equipment_set_data.h"

namespace packbound::logic::equipment::set_data {

/// The equipment sets.
class local_data : public table_reader<equipment_set_data>, public engine::singleton<local_data> {
public:
    // Every element is a row; a null one is kept as a row of no set. A failure is only traced.
    local_data() : table_reader("equipment_set", answer::at_once, null_row::keep) {
        set_shows_debug_message(false);
        set_trace_tag("equipment set local data");
    }

    /// The first set of which a design is a member, or null.
    const equipment_set_data* get_data_using_equipment_base_index(int in_base_index) const;
    /// The sets from which these four designs (-1 for an empty slot) earn at least one bonus; nothing for an empty
    /// table.
    std::optional<std::vector<equipment_set_equip_data>> find_equip_set(int in_weapon, int in_shield, int in_accessory,
                                                                        int in_armor) const;
};

} // namespace packbound::logic::equipment::set_data
