/*
 * Looks a value up by point and then by position in that point's list, answering -1 when the point
 * is unknown or its list is empty.
 */
#include "game/logic/rebirth_piece/rebirth_piece_data.h"

#include <algorithm>

namespace packbound::logic::rebirth_piece {

int rebirth_piece_stat_data::get_stat(int in_position) const {
    // With three values, position 5 reads index 2 and position -4 reads index 0. The empty test
    // comes first because the clamp needs an upper bound of at least 0.
    return values_.empty() ? -1 : values_[std::clamp(in_position, 0, static_cast<int>(values_.size()) - 1)];
}

int rebirth_piece_data::get_stat_value(int in_point, int in_position) const {
    const auto found = stats_.find(in_point);
    return found == stats_.end() ? -1 : found->second.get_stat(in_position);
}

} // namespace packbound::logic::rebirth_piece
