/*
 * Names the deck types and certain deck indices as plain integers, to be compared with the values
 * read from the deck table.
 */
#pragma once

/// The types of deck, and the decks known by name.
namespace packbound::logic::deck::deck_enum {

// local_data uses the type as an array position, so the values must stay gapless from 0. It is
// also the type a deck_data holds before loading.
inline constexpr int TYPE_ITEM = 0;
inline constexpr int TYPE_PET = 1;
inline constexpr int TYPE_EQUIPMENT = 2;
inline constexpr int TYPE_BOSS = 3;
inline constexpr int TYPE_HAMMER = 4;
// The highest type: local_data sizes its lists as this plus 1, so a type added above it would get
// no list until that size follows.
inline constexpr int TYPE_SHORT_SWORD = 5;

// The numbered variants have no fixed spacing, so one cannot be computed from another: 258, 267
// and 274 here, but 265, 272 and 279 for INDEX_RING_LIGHT1 to 3.
inline constexpr int INDEX_RING_PRING1 = 258;
inline constexpr int INDEX_RING_PRING2 = 267;
inline constexpr int INDEX_RING_PRING3 = 274;
inline constexpr int INDEX_RING_WATER = 259;
inline constexpr int INDEX_RING_ORBIT1 = 260;
inline constexpr int INDEX_RING_ORBIT2 = 269;
inline constexpr int INDEX_RING_ORBIT3 = 276;
inline constexpr int INDEX_RING_ICE_FLOWER1 = 261;
inline constexpr int INDEX_RING_ICE_FLOWER2 = 270;
inline constexpr int INDEX_RING_ICE_FLOWER3 = 277;
inline constexpr int INDEX_RING_IRON1 = 262;
inline constexpr int INDEX_RING_IRON2 = 271;
inline constexpr int INDEX_RING_IRON3 = 278;
inline constexpr int INDEX_RING_REVIVAL = 263;
inline constexpr int INDEX_RING_LIGHT1 = 265;
inline constexpr int INDEX_RING_LIGHT2 = 272;
inline constexpr int INDEX_RING_LIGHT3 = 279;
inline constexpr int INDEX_RING_ENDURANCE1 = 266;
inline constexpr int INDEX_RING_ENDURANCE2 = 273;
inline constexpr int INDEX_RING_ENDURANCE3 = 280;
inline constexpr int INDEX_PET_RENA = 283;
inline constexpr int INDEX_EQUIPMENT_CARD_ALL_61_1 = 251;
inline constexpr int INDEX_EQUIPMENT_CARD_ALL_61_2 = 252;
inline constexpr int INDEX_RING_ARINA = 486;
inline constexpr int INDEX_RING_MORGAN = 487;
inline constexpr int INDEX_RING_POCHI = 488;
inline constexpr int INDEX_RING_CLOCKING = 489;
inline constexpr int INDEX_RING_DARK = 493;
inline constexpr int INDEX_RING_DRAGON = 494;
inline constexpr int INDEX_RING_MIU = 495;

} // namespace packbound::logic::deck::deck_enum
