#pragma once

namespace packbound::logic::dress::dress_enum {

inline constexpr int INDEX_ARMOR_DRAGON = 67;
inline constexpr int INDEX_ARMOR_BLOOD = 68;
inline constexpr int INDEX_ARMOR_WOOD = 69;
inline constexpr int INDEX_ARMOR_MARTIN = 79;
inline constexpr int INDEX_ARMOR_EXP = 80;
inline constexpr int INDEX_ARMOR_RICH = 81;
inline constexpr int INDEX_ARMOR_LAVA = 82;

/// Whether a dress is a body armour, under which the muffler is hidden.
constexpr bool is_armor(int in_index) {
    return (in_index >= INDEX_ARMOR_DRAGON && in_index <= INDEX_ARMOR_WOOD) ||
           (in_index >= INDEX_ARMOR_MARTIN && in_index <= INDEX_ARMOR_LAVA);
}

} // namespace packbound::logic::dress::dress_enum
