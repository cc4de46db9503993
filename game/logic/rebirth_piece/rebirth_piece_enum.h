#pragma once

#include <string_view>

namespace packbound::logic::rebirth_piece {

/// The piece kinds and the rules that count pieces.
struct rebirth_piece_enum {
    static constexpr unsigned TYPE_ATK = 0;
    static constexpr unsigned TYPE_DEF = 1;
    static constexpr unsigned TYPE_HP = 2;
    static constexpr unsigned TYPE_MULTI = 3;
    static constexpr unsigned TYPE_MP = 4;

    /// The most rebirth points that one unit can hold.
    static constexpr int MAX_REBITH_POINT = 100;
    /// The pieces that one merge consumes.
    static constexpr int COMPOSE_COUNT = 7;

    /// The stat that a piece kind raises; -1 for the dual piece and unknown kinds.
    static int convert_to_stat_index(int in_type);
    /// The kind's frame in the common atlas, or the empty text.
    static std::string_view get_tex_name(int in_type);
    /// The texture of a dropped piece's decoration, or the empty text.
    static std::string_view get_deco_tex_name(int in_type);
};

} // namespace packbound::logic::rebirth_piece
