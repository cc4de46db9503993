#include "game/obj/unit/state/enemy_team_states.h"

#include <algorithm>

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/util/chance.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/state/targeting.h"
#include "game/obj/unit/util/util_unit.h"

namespace packbound::obj::enemy_team {
namespace {

using namespace unit_enum;

bool is_melee(const unit& in_unit) { return in_unit.range() == game_enum::RANGE_TYPE_SHORT; }

/// Melee monsters who share their row spread out over the nearest opponents instead of all going for the weakest.
bool has_melee_company(const unit& in_unit) {
    const monster_list* monsters = battlefield::monsters();
    if (!monsters || !is_melee(in_unit)) return false;
    const auto is_living_melee = [](const monster* in_monster) {
        return !in_monster->is_dead() && is_melee(*in_monster);
    };
    return std::count_if(monsters->data().begin(), monsters->data().end(), is_living_melee) > 1;
}

bool is_better(const unit& in_unit, const unit& in_candidate, const unit& in_best, bool in_has_company) {
    if (in_candidate.is_clocking() || game_enum::is_near_range(in_best.range(), in_candidate.range())) return false;
    return game_enum::is_near_range(in_candidate.range(), in_best.range()) || in_best.is_clocking() ||
           targeting::wins_in_row(in_unit, in_candidate, in_best, in_has_company);
}

bool strikes_whole_row(const unit& in_unit) {
    return in_unit.is_monster() &&
           (in_unit.index() == monster_enum::INDEX_BEAST || in_unit.index() == monster_enum::INDEX_BEAST2);
}

} // namespace

unit* choose_target(const unit& in_unit, bool in_is_force) {
    const unit_vec candidates = targeting::get_candidates(battlefield::my_side());
    if (candidates.empty()) return nullptr;
    if (in_unit.is_martin_mini()) return chance::any_of(candidates);

    double bottom = in_is_force ? enums::HEIGHT() : in_unit.y() + in_unit.reach();
    const auto is_within = [&bottom](const unit* in_opponent) { return in_opponent->origin_y() <= bottom; };
    if (std::none_of(candidates.begin(), candidates.end(), is_within)) return nullptr;
    if (is_melee(in_unit)) bottom += game_enum::RANGE_SHORT_OFFSET;

    const bool has_company = has_melee_company(in_unit);
    unit* best = nullptr;
    for (unit* candidate : candidates) {
        if (is_within(candidate) && (!best || is_better(in_unit, *candidate, *best, has_company))) best = candidate;
    }
    return best;
}

unit* state_move_short_range::get_unit_using_target_id(int in_id) {
    if (in_id == -1) return nullptr;
    if (hero* the_hero = battlefield::get_hero(); the_hero && the_hero->id() == in_id) return the_hero;
    unit* found = battlefield::pets() ? battlefield::pets()->get_item_using_id(in_id) : nullptr;
    return found || !battlefield::my_objs() ? found : battlefield::my_objs()->get_item_using_id(in_id);
}

unit* state_move_short_range::find_target(unit& in_unit, bool in_is_force) {
    if (unit* kept = get_unit_using_target_id(in_unit.data().target_id); kept && !kept->is_dead()) return kept;
    unit* chosen = choose_target(in_unit, in_is_force);
    in_unit.set_attack_target(chosen);
    return chosen;
}

int state_move_short_range::move_y(unit& in_unit, double in_distance, const unit* in_target, bool in_is_force) {
    if (in_unit.index() == monster_enum::INDEX_ANDURIEL) return MOVE_Y_RESULT_FAIL_COLLISION;
    if (!in_target && !in_is_force) return MOVE_Y_RESULT_FAIL_TARGET_IS_NULL;
    const double line = in_unit.y() + (in_unit.is_martin_mini() ? 0 : in_unit.reach());
    if (in_target && line > in_target->origin_y()) return MOVE_Y_RESULT_FAIL_COLLISION;
    if (!battlefield::pets() && in_unit.index() != monster_enum::INDEX_MARTIN_MINI)
        return MOVE_Y_RESULT_FAIL_TARGET_IS_NULL;
    in_unit.set_y(in_unit.y() + in_distance);
    return MOVE_Y_RESULT_OK;
}

void state_move::act(unit& in_unit, double in_elapsed_time) {
    using keeper = state_move_short_range;
    keeper::move_y(in_unit, in_unit.move_vel() * in_elapsed_time, nullptr, true);
    if (const unit* target = keeper::find_target(in_unit, false)) engage(in_unit, *target, state_attack::getInstance());
}

void state_move_short_range::act(unit& in_unit, double in_elapsed_time) {
    const unit* target = find_target(in_unit, true);
    if (!target) return;
    const bool did_step_aside = util_unit::move_x_enemy_team(in_unit, in_elapsed_time, *target);
    const int result = move_y(in_unit, in_unit.move_vel() * in_elapsed_time, target, false);
    if (result == MOVE_Y_RESULT_FAIL_COLLISION && !did_step_aside)
        engage(in_unit, *target, state_attack::getInstance());
}

void state_attack::act(unit& in_unit, double) {
    unit* target = state_move_short_range::get_unit_using_target_id(in_unit.data().target_id);
    if (!keep_target(in_unit, target) || !in_unit.is_attack_cooltime_ok()) return;
    if (strikes_whole_row(in_unit))
        static_cast<monster&>(in_unit).attack_same_line(target->range());
    else
        in_unit.attack(target);
}

} // namespace packbound::obj::enemy_team
