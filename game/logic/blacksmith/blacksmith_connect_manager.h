#pragma once

#include <string>

#include "engine/runtime/singleton.h"

namespace packbound::logic::blacksmith {

namespace disassemble {
struct disassemble_result_data;
}

/// Where the smithy's work would be reported to the game server. The server keeps none of it: pieces, ingredients
/// and points live in the save objects and their cloud copy, so every call answers true and sends nothing.
class blacksmith_connect_manager : public engine::singleton<blacksmith_connect_manager> {
public:
    /// The indexes are the inventory indexes of the pieces taken apart, joined by ",".
    bool disassemble(const disassemble::disassemble_result_data& /*in_result_data*/,
                     const std::string& /*in_str_data*/) {
        return true;
    }
    bool reinforcement(int /*in_main_inven_index*/, int /*in_main_equipment_index*/, int /*in_sub_inven_index*/,
                       int /*in_sub_equipment_index*/, int /*in_lv*/, int /*in_point*/, bool /*in_is_success*/) {
        return true;
    }
    bool reinforcement_point_get() { return true; }
    bool reinforcement_point_set(int /*in_point*/) { return true; }
};

} // namespace packbound::logic::blacksmith
