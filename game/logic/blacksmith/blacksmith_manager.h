#pragma once

#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/blacksmith/disassemble/disassemble_result_data.h"

namespace packbound::logic::blacksmith {

/// Breaks equipment down into ingredients.
class blacksmith_manager : public engine::event_dispatcher, public engine::singleton<blacksmith_manager> {
public:
    static constexpr engine::event<const disassemble::disassemble_result_data&> EVENT_DISASSEMBLE_RESULT{
        "event_disassemble_result"};

    /// Skips the indexes that name no piece, but asks neither for locks nor for wearers. False only for an empty list.
    bool disassemble(const std::vector<int>& in_inventory_index_vec);
};

} // namespace packbound::logic::blacksmith
