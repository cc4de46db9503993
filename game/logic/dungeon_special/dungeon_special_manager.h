#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/dungeon_special/data/dungeon_special_data.h"
#include "game/logic/dungeon_special/dungeon_special_enum.h"

namespace packbound::logic::dungeon_special {

/// Which of the special modes are open.
class dungeon_special_manager : public engine::singleton<dungeon_special_manager> {
public:
    /// A missing row is not locked.
    bool is_locked(const data::dungeon_special_data* in_data) const {
        return dungeon::dungeon_manager::getInstance().is_locked(in_data);
    }
};

} // namespace packbound::logic::dungeon_special
