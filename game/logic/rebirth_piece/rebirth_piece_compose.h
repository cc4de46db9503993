#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/logic/rebirth_piece/rebirth_piece_info.h"

namespace packbound::logic::rebirth_piece {

/// What seven pieces melt into: their mean point, one mean value in attack units, and the chance of a dual piece.
struct rebirth_piece_compose_data {
    int point = 0;
    int stat_value = 0;
    double dual_probability = 0;

    /// The common value as a kind of piece carries it: HP doubles it, MP takes a fifth.
    int get_stat_value(int in_type) const;
};

/// Nothing for no pieces.
std::optional<rebirth_piece_compose_data> make_compose_data(const std::vector<const rebirth_piece_info*>& in_pieces);
/// Draws a stat kind (MP included or not, other than the one excepted); the bridge's piece maker gives it.
using type_draw = std::function<int(bool in_include_mp, int in_except)>;

/// Draws the new piece's kind and stats through `in_draw`; it has no index yet.
engine::ref<rebirth_piece_info> make_new_piece(const rebirth_piece_compose_data& in_data, const type_draw& in_draw);

/// Melts exactly seven owned pieces into one, for its gold price, and shows the new piece. Nothing is paid or changed
/// when the player is offline, short of gold or names other pieces than seven owned ones.
engine::ref<rebirth_piece_info> compose(const std::vector<int>& in_piece_indexes, const type_draw& in_draw);

} // namespace packbound::logic::rebirth_piece
