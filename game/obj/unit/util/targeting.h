#pragma once

#include "game/obj/unit/unit_fwd.h"

/// What the targeting rules of both sides have in common.
namespace packbound::obj::targeting {

/// The living of a side that are set up on the field; only those that draw all attacks, when there are any.
unit_vec get_candidates(unit_vec in_side);

/// Decides between two opponents of one row: the weaker, then the nearer; by nearness alone when asked.
/// A tie goes to the candidate.
bool wins_in_row(const unit::unit& in_searcher, const unit::unit& in_candidate, const unit::unit& in_best,
                 bool in_by_distance);

} // namespace packbound::obj::targeting
