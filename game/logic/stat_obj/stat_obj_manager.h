#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/stat_obj/stat_obj_enum.h"

namespace packbound::logic::stat_obj {

/// The capacity of the inventory, which equipment and cubes share.
class stat_obj_manager : public engine::object, public engine::singleton<stat_obj_manager> {
public:
    int inventory_obj_count() const;
    /// Full at 150 or more.
    bool is_inventory_max() const { return inventory_obj_count() >= stat_obj_enum::INVENTORY_COUNT_MAX; }
    /// Whether the inventory is full; if so, tells the player when asked to.
    bool check_inventory_max(bool in_show_popup);
    /// Says that the inventory is full and offers to open it; true.
    bool show_inventory_max_popup();
};

} // namespace packbound::logic::stat_obj
