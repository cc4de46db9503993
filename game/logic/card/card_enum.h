/*
 * Names the card types, the chances of each kind of pick and the colours of card names. A pick
 * states only its pet and equipment chances, and a normal card takes what is left: 0.02 and 0.2
 * leave 0.78.
 */
#pragma once

#include <cstdint>

/// The types of card and the odds of the picks.
namespace packbound::logic::card::card_enum {

inline constexpr int INDEX_BOSS_ANDURIEL = 66;
inline constexpr int INDEX_BOSS_DUNGEON_1 = 67;
inline constexpr int INDEX_BOSS_DUNGEON_2 = 68;
inline constexpr int INDEX_BOSS_DUNGEON_3 = 69;

inline constexpr int TYPE_NORMAL = 0;
// random_type never answers this type, so its rolls give no boss cards.
inline constexpr int TYPE_BOSS = 1;
inline constexpr int TYPE_PET = 2;
inline constexpr int TYPE_EQUIPMENT = 3;

// Two hours.
inline constexpr int SHOP_COOLTIME_SEC = 7200;

inline constexpr double PICK_NORMAL_PROB_PET = 0.02;
inline constexpr double PICK_NORMAL_PROB_EQUIPMENT = 0.2;
// Rolled for each card of the three: 0.2 pet, 0.4 equipment and the remaining 0.4 normal.
inline constexpr double PICK_3_PROB_PET = 0.2;
inline constexpr double PICK_3_PROB_EQUIPMENT = 0.4;
inline constexpr double PICK_SELECT_PROB_PET = 0.02;
inline constexpr double PICK_SELECT_PROB_EQUIPMENT = 0.2;
inline constexpr int PICK_NORMAL_MULTI_COUNT = 10;

inline constexpr std::uint32_t TXT_COLOR_TYPE_NORMAL = 0xFFFFFF;
inline constexpr std::uint32_t TXT_COLOR_TYPE_PET = 0xFF9900;
inline constexpr std::uint32_t TXT_COLOR_TYPE_EQUIPMENT = 0x00CCFF;

/// The colour of a card's name.
constexpr std::uint32_t get_color(int in_type) {
    // Boss cards and unknown types fall through to the normal white.
    if (in_type == TYPE_PET) return TXT_COLOR_TYPE_PET;
    return in_type == TYPE_EQUIPMENT ? TXT_COLOR_TYPE_EQUIPMENT : TXT_COLOR_TYPE_NORMAL;
}

} // namespace packbound::logic::card::card_enum
