#pragma once

#include "game/obj/monster/ui/monster.h"

namespace packbound::obj {

/// Makes the monster of the class that its index calls for. It keeps nothing.
class monster_factory {
public:
    /// Only the duel's opponent reads the loadout; a figure that is only shown has no owner list.
    engine::ref<monster::monster> make(int in_id, unsigned in_index, int in_level, int in_type, monster_list* in_owner,
                                       const unit_inventory_data* in_inventory) const;
};

} // namespace packbound::obj
