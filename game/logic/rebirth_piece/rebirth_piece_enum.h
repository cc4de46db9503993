#pragma once

#include <string_view>

namespace packbound::logic::rebirth_piece::rebirth_piece_enum {

inline constexpr unsigned TYPE_ATK = 0;
inline constexpr unsigned TYPE_DEF = 1;
inline constexpr unsigned TYPE_HP = 2;
inline constexpr unsigned TYPE_MULTI = 3;
inline constexpr unsigned TYPE_MP = 4;

/// The most rebirth points that one unit can hold.
inline constexpr int MAX_REBITH_POINT = 100;
/// The pieces that one merge consumes.
inline constexpr int COMPOSE_COUNT = 7;

/// The stat that a piece kind raises; -1 for the dual piece and unknown kinds.
int convert_to_stat_index(int in_type);
/// The kind's frame in the common atlas, or the empty text.
std::string_view get_tex_name(int in_type);
/// The texture of a dropped piece's decoration, or the empty text.
std::string_view get_deco_tex_name(int in_type);

} // namespace packbound::logic::rebirth_piece::rebirth_piece_enum
