#pragma once

namespace packbound::stages::world::menu_enum {

inline constexpr int TYPE_CARD = 0;
inline constexpr int TYPE_DUNGEON = 1;
inline constexpr int TYPE_INVENTORY = 2;
inline constexpr int TYPE_LEVELUP = 3;
inline constexpr int TYPE_MAP = 4;
inline constexpr int TYPE_SHOP = 5;
inline constexpr int TYPE_RANKING = 6;
inline constexpr int TYPE_ACHIEVEMENT = 7;
inline constexpr int TYPE_SYNC = 8;
inline constexpr int TYPE_BLACKSMITH = 9;
inline constexpr int TYPE_PLUS_EVENT = 10;
inline constexpr int TYPE_EVENT = 11;
inline constexpr int TYPE_INFINITE_BRIDGE = 12;
inline constexpr int TYPE_PLATFORM = 13;
/// Reserved: the duel has no menu.
inline constexpr int TYPE_PVP = 14;

} // namespace packbound::stages::world::menu_enum
