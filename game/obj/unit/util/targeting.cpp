/*
 * Narrows one side down to the fighters that may be targeted and settles which of two in a row is
 * preferred. Callers filter with get_candidates first and then compare pairs with wins_in_row.
 */
#include "game/obj/unit/util/targeting.h"

#include <algorithm>
#include <cmath>

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj::targeting {
namespace {

// Field objects qualify by their index, other units only as pets with the agro ability.
bool draws_attacks(const unit::unit* in_unit) {
    if (is_field_obj(*in_unit)) return game_obj_enum::is_primiary_obj(in_unit->index());
    return in_unit->unit_type() == unit_enum::UNIT_TYPE_PET && in_unit->ability_data().is_agro();
}

} // namespace

unit_vec get_candidates(unit_vec in_side) {
    // Only the living fighters already set up on the field are taken.
    std::erase_if(in_side, [](const unit::unit* in_unit) { return !in_unit->did_init() || in_unit->is_dead(); });
    // Checked before erasing, since without such a fighter the filter would empty the list.
    if (std::any_of(in_side.begin(), in_side.end(), draws_attacks))
        std::erase_if(in_side, [](const unit::unit* in_unit) { return !draws_attacks(in_unit); });
    return in_side;
}

bool wins_in_row(const unit::unit& in_searcher, const unit::unit& in_candidate, const unit::unit& in_best,
                 bool in_by_distance) {
    // With 50 hp against 80 the candidate wins at any distance; equal hp leaves it to the distance
    // below.
    if (!in_by_distance && in_candidate.hp() != in_best.hp()) return in_candidate.hp() < in_best.hp();
    const double x = in_searcher.center_x();
    return std::abs(x - in_candidate.center_x()) <= std::abs(x - in_best.center_x());
}

} // namespace packbound::obj::targeting
