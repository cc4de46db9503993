/*
 * Numbers the menus that add_menu can build; the chosen number reaches menu_abstract through its
 * constructor and is read back with type().
 */
#pragma once

namespace packbound::stages::world::ui::menu::menu_enum {

// The constants are unsigned, while add_menu and type() use int; the values 0 to 14 convert either
// way unchanged.
inline constexpr unsigned TYPE_CARD = 0;
inline constexpr unsigned TYPE_DUNGEON = 1;
inline constexpr unsigned TYPE_INVENTORY = 2;
inline constexpr unsigned TYPE_LEVELUP = 3;
inline constexpr unsigned TYPE_MAP = 4;
inline constexpr unsigned TYPE_SHOP = 5;
inline constexpr unsigned TYPE_RANKING = 6;
inline constexpr unsigned TYPE_ACHIEVEMENT = 7;
inline constexpr unsigned TYPE_SYNC = 8;
inline constexpr unsigned TYPE_BLACKSMITH = 9;
inline constexpr unsigned TYPE_PLUS_EVENT = 10;
inline constexpr unsigned TYPE_EVENT = 11;
inline constexpr unsigned TYPE_INFINITE_BRIDGE = 12;
inline constexpr unsigned TYPE_PLATFORM = 13;
/// Reserved: the duel has no menu.
inline constexpr unsigned TYPE_PVP = 14;

} // namespace packbound::stages::world::ui::menu::menu_enum
