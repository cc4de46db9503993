#pragma once

namespace packbound::logic::stat_obj::stat_obj_enum {

inline constexpr int TYPE_EQUIPMENT = 0;
inline constexpr int TYPE_CUBE = 1;

/// Places in the inventory, which equipment and cubes share.
inline constexpr int INVENTORY_COUNT_MAX = 150;
inline constexpr int WAREHOUSE_COUNT_MAX = 100;

} // namespace packbound::logic::stat_obj::stat_obj_enum
