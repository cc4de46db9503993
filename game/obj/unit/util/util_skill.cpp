/*
 * Works out whom a skill hits and what its effect does to them. A search takes a copy of one
 * battlefield side, narrows it by target type, drops those that cannot be aimed at and, for a
 * single target, picks by action type. An effect passes through is_skill_effect_enable, which
 * rolls its chance, then status_change, which applies it, and in the end status_restore. A stat
 * change is restored by its cooltime id, so both calls need the same one. The units hold all of
 * this state.
 */
#include "game/obj/unit/util/util_skill.h"
#include "game/obj/monster/ui/monster.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/runtime/numbers.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/util/chance.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/unit.h"
#include "game/sound/sound_manager.h"

namespace packbound::obj {
namespace {

constexpr int RANDOM_PICK_TRIES = 11;
// In seconds; a timed effect shorter than this does not take hold at all.
constexpr double MIN_STATUS_SECONDS = 0.1;
/// What is left of an ailment's chance against the boss of a wave.
constexpr double BOSS_AILMENT_FACTOR = 0.3;
constexpr double BERSERKER_ATTACK_RATIO = 0.3;
constexpr std::uint32_t HEAL_TEXT_COLOR = 0xFFFF00;
constexpr int HEAL_TEXT_SIZE = 24;

bool is_known_team(int in_target_team) {
    return in_target_team == skill_enum::TARGET_TEAM_MY || in_target_team == skill_enum::TARGET_TEAM_ENEMY;
}

// The team is relative to the caster, the two sides are not. A monster asking for TARGET_TEAM_MY
// gives true == true and gets enemy_side(); a pet asking for TARGET_TEAM_ENEMY gives false ==
// false and gets enemy_side() as well.
unit_vec get_side(const unit::unit& in_caster, int in_target_team) {
    const bool is_own_side = in_target_team == skill_enum::TARGET_TEAM_MY;
    return is_own_side == is_monster(in_caster) ? battlefield::enemy_side() : battlefield::my_side();
}

/// The side's mumu: the pet of its index, or the first monster of its index. Only that one may stand in.
bool is_side_mumu(const unit::unit& in_unit) {
    return (in_unit.unit_type() == unit_enum::UNIT_TYPE_PET && in_unit.index() == pet_enum::INDEX_MUMU) ||
           (is_monster(in_unit) && in_unit.index() == monster_enum::INDEX_PET_MUMU);
}

// Overwrites every entry with the decoy but keeps the length: a side of five becomes the decoy
// five times over, so a caller that hits entry by entry hits it five times. If no decoy can step
// in, the side stays as it was.
void let_decoy_step_in(unit_vec& out_side) {
    const auto found = std::find_if(out_side.begin(), out_side.end(),
                                    [](const unit::unit* in_unit) { return is_side_mumu(*in_unit); });
    // Only a mumu has uses to count; the factories make its class for its index.
    if (found == out_side.end() || !(*found)->has_enough_skill_count()) return;
    unit::unit* const decoy = *found;
    decoy->set_skill_state();
    std::fill(out_side.begin(), out_side.end(), decoy);
}

// Draws again when the lot falls on a dead unit and gives up after 11 draws, so the result can be
// empty while somebody still lives. With one living unit among four and even draws, that is
// 0.75^11, about 4 % of the searches.
unit_vec pick_random(const unit_vec& in_side) {
    for (int tries = 0; tries < RANDOM_PICK_TRIES && !in_side.empty(); ++tries) {
        if (unit::unit* drawn = chance::any_of(in_side); !drawn->is_dead()) return {drawn};
    }
    return {};
}

// The fallen and the cloaked still decide which row is the front one.
void keep_front_row(unit_vec& out_side) {
    // A lower range is nearer the front: ranges 1, 2 and 2 leave the one unit of range 1. If that
    // one is dead, the caller's later filter empties the list; the second row does not move up.
    int front = game_enum::RANGE_TYPE_LONG;
    for (const unit::unit* member : out_side) front = std::min(front, member->range());
    std::erase_if(out_side, [front](const unit::unit* in_unit) { return in_unit->range() != front; });
}

/// The first fighter of the lowest rank; a later one of equal rank wins only when its id is `in_favourite_id`.
template <class Rank> unit_vec pick_lowest(const unit_vec& in_units, int in_favourite_id, Rank in_rank) {
    unit::unit* best = nullptr;
    for (unit::unit* candidate : in_units) {
        // With hp as the rank, 50 (id 3) followed by 50 (id 7) gives id 7 if that is the
        // favourite, else id 3. A favourite that comes first keeps its place, so a caster stays on
        // its target among equals.
        if (!best || in_rank(*candidate) < in_rank(*best) ||
            (in_rank(*candidate) == in_rank(*best) && candidate->id() == in_favourite_id))
            best = candidate;
    }
    return best ? unit_vec{best} : unit_vec{};
}

// An attack may pick a field object, since those are struck out only after the attack branch; the
// other actions choose among the rest. A unit with is_agro draws the attack whatever its hp, the
// first in list order if there are several.
unit_vec pick_one(unit_vec in_units, int in_action_type, int in_current_target_id) {
    const auto by_hp = [](const unit::unit& in_unit) { return in_unit.hp(); };
    if (in_action_type == skill_enum::ACTION_TYPE_ATTACK) {
        for (unit::unit* candidate : in_units) {
            if (candidate->ability_data().is_agro()) return {candidate};
        }
        return pick_lowest(in_units, in_current_target_id, by_hp);
    }

    std::erase_if(in_units, [](const unit::unit* in_unit) { return is_field_obj(*in_unit); });
    switch (in_action_type) {
    case skill_enum::ACTION_TYPE_SUB:
        // Tuples compare the range first, so a front unit with 80 hp is chosen before one further
        // back with 10.
        return pick_lowest(in_units, in_current_target_id,
                           [](const unit::unit& in_unit) { return std::tuple(in_unit.range(), in_unit.hp()); });
    case skill_enum::ACTION_TYPE_HEAL:
        // When everyone is at full hp nothing is left to pick, and the heal has no target.
        std::erase_if(in_units, [](const unit::unit* in_unit) { return in_unit->is_max_hp(); });
        return pick_lowest(in_units, -1, by_hp);
    case skill_enum::ACTION_TYPE_ATTACK_SUB:
        std::erase_if(in_units, [](const unit::unit* in_unit) { return in_unit->stat().attack() == 0; });
        // Negated so that the lowest rank is the strongest attacker: 30 and 50 become -30 and -50,
        // and the 50 is taken.
        return pick_lowest(in_units, in_current_target_id,
                           [](const unit::unit& in_unit) { return -in_unit.stat().attack(); });
    default: return {};
    }
}

bool is_slowing(int in_buff_type) {
    return in_buff_type == buff_enum::TYPE_TIME_STOP || in_buff_type == buff_enum::TYPE_TIME_SLOW ||
           in_buff_type == buff_enum::TYPE_ATTACK_SPEED_DOWN;
}

bool is_ailment(int in_buff_type) {
    return buff_enum::is_dps_attack(in_buff_type) || in_buff_type == buff_enum::TYPE_SONATA ||
           in_buff_type == buff_enum::TYPE_BUBBLE_PRISON;
}

bool heal(unit::unit& in_target, double in_ratio) {
    if (in_target.is_dead()) return false;
    // The share is of the maximum, not of what is missing: a ratio of 0.25 with 400 max hp gives
    // 100. The floating text shows this amount too.
    const int amount = engine::to_int(in_target.stat().max_hp * in_ratio);
    in_target.add_hp(amount);
    sound_manager::getInstance().play_effect(sound_enum::SOUND_POTION);
    game_etc_manager::getInstance().make_buff_string(in_target.center_x(), in_target.center_y(), amount,
                                                     HEAL_TEXT_COLOR, HEAL_TEXT_SIZE);
    return true;
}

// A unit has one field for the buff type behind its damage over time, so a second such status
// overwrites the type of the first.
void start_damage_over_time(unit::unit& in_target, const skill_effect_data& in_effect) {
    in_target.data().set_hurt_skill_dps(in_effect.dps());
    in_target.data().hurt_skill_dps_buff_type = in_effect.buff_index();
}

} // namespace

const skill_data* skill_row(int in_skill_index) {
    return logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
}

bool is_skill_targetable(const unit::unit& in_unit) {
    const auto* const monster = monster::monster_of(&in_unit);
    return !in_unit.is_dead() && !in_unit.is_clocking() && !(monster && monster->is_hiding());
}

unit_vec util_skill::find_target(int in_skill_index, unit::unit* in_caster) const {
    const skill_data* skill = skill_row(in_skill_index);
    if (!skill) return {};
    return find_target2(in_caster, in_skill_index, skill->action_type(), skill->target_type(), skill->target_team());
}

unit_vec util_skill::find_target2(unit::unit* in_caster, int in_skill_index, int in_action_type, int in_target_type,
                                  int in_target_team) const {
    // A team that is neither side aims at nobody, the caster included.
    if (!in_caster || !is_known_team(in_target_team)) return {};
    unit_vec side = get_side(*in_caster, in_target_team);
    // This skill goes past both the target type and the filter below, so it can land on a cloaked
    // or hiding unit.
    if (in_skill_index == skill_enum::INDEX_PINK_FLARE_SKELETON_KING) return pick_random(side);

    switch (in_target_type) {
    case skill_enum::TARGET_TYPE_MYSELF: return {in_caster};
    case skill_enum::TARGET_TYPE_ALL:
        if (in_action_type == skill_enum::ACTION_TYPE_ATTACK) let_decoy_step_in(side);
        break;
    case skill_enum::TARGET_TYPE_LINE: keep_front_row(side); break;
    case skill_enum::TARGET_TYPE_ALL_EXCEPT_ME: std::erase(side, in_caster); break;
    case skill_enum::TARGET_TYPE_ONE: break;
    default: return {};
    }
    // This has to follow the switch, because the front row is judged on the full side. A decoy
    // that cannot be aimed at is struck out here with all its copies, which leaves no target.
    // TARGET_TYPE_MYSELF has already returned and is not filtered.
    std::erase_if(side, [](const unit::unit* in_unit) { return !is_skill_targetable(*in_unit); });
    if (in_target_type != skill_enum::TARGET_TYPE_ONE) return side;
    return pick_one(std::move(side), in_action_type, in_caster->data().target_id);
}

bool util_skill::is_skill_effect_enable(const unit::unit& in_target, const skill_effect_data& in_effect) const {
    const int type = in_effect.buff_index();
    // Relies on the order of the enum: what lies from TYPE_POISON to TYPE_BUBBLE_PRISON counts as
    // timed, except TYPE_HEAL. A new timed type must lie within that span, or its duration goes
    // unchecked here.
    const bool is_timed = type >= static_cast<int>(buff_enum::TYPE_POISON) &&
                          type <= static_cast<int>(buff_enum::TYPE_BUBBLE_PRISON) &&
                          type != static_cast<int>(buff_enum::TYPE_HEAL);
    if (in_target.is_dead() || (is_timed && in_effect.duration() < MIN_STATUS_SECONDS)) return false;

    const unit_ability_data& abilities = in_target.ability_data();
    if ((is_ailment(type) || is_slowing(type)) && (abilities.is_status_immunity() || abilities.is_skill_immunity()))
        return false;

    const auto* const monster = monster::monster_of(&in_target);
    // The dead and the immune were refused above without a roll. A boss takes an ailment at 0.3 of
    // its chance, so 0.5 becomes 0.15, and never a bubble prison. A slowdown that is not also an
    // ailment keeps its full chance against a boss.
    if (!is_ailment(type) || !(monster && monster->is_boss())) return chance::passes(in_effect.probability());
    return type != buff_enum::TYPE_BUBBLE_PRISON && chance::passes(in_effect.probability() * BOSS_AILMENT_FACTOR);
}

bool util_skill::status_change(unit::unit& in_target, const skill_effect_data& in_effect, int in_cooltime_id) const {
    // Healing acts at once, so it comes before the test that turns away effects without a
    // duration.
    if (in_effect.buff_index() == buff_enum::TYPE_HEAL) return heal(in_target, in_effect.ratio());
    if (in_effect.duration() <= 0) return false;
    switch (in_effect.buff_index()) {
    case buff_enum::TYPE_POISON:
    case buff_enum::TYPE_BLEEDING: start_damage_over_time(in_target, in_effect); return true;
    // Shock is damage over time and a stun in one; status_restore falls through in the same way to
    // undo both.
    case buff_enum::TYPE_SHOCK: start_damage_over_time(in_target, in_effect); [[fallthrough]];
    case buff_enum::TYPE_TIME_STOP:
    case buff_enum::TYPE_STUN: in_target.set_stun(); return true;
    case buff_enum::TYPE_SONATA:
    case buff_enum::TYPE_BUBBLE_PRISON: in_target.set_dazzle(); return true;
    case buff_enum::TYPE_CLOCKING: in_target.clocking(); return true;
    case buff_enum::TYPE_BERSERKER:
        start_usual_berserker_mode(in_target, in_effect.duration(), BERSERKER_ATTACK_RATIO);
        return true;
    case buff_enum::TYPE_ATTACK_SPEED_UP:
    case buff_enum::TYPE_ATTACK_UP:
    case buff_enum::TYPE_CRITICAL_RATIO_UP:
    case buff_enum::TYPE_DEFENCE_UP:
    case buff_enum::TYPE_TIME_SLOW:
    case buff_enum::TYPE_ATTACK_SPEED_DOWN:
        return in_target.skill_stat_change(in_effect.buff_index(), in_effect.ratio(), in_effect.duration(),
                                           in_cooltime_id);
    default: return false;
    }
}

// The cases mirror those of status_change, so a type added there needs its undoing here. TYPE_HEAL
// and TYPE_BERSERKER have no case and give false.
bool util_skill::status_restore(unit::unit& in_target, int in_buff_type, int in_cooltime_id) const {
    switch (in_buff_type) {
    case buff_enum::TYPE_POISON:
    case buff_enum::TYPE_BLEEDING: in_target.data().reset_hurt_skill_dps(); break;
    case buff_enum::TYPE_SHOCK: in_target.data().reset_hurt_skill_dps(); [[fallthrough]];
    case buff_enum::TYPE_SONATA:
    case buff_enum::TYPE_TIME_STOP:
    case buff_enum::TYPE_STUN:
    case buff_enum::TYPE_BUBBLE_PRISON: in_target.set_move(); break;
    case buff_enum::TYPE_ATTACK_SPEED_UP:
    case buff_enum::TYPE_TIME_SLOW:
    case buff_enum::TYPE_ATTACK_SPEED_DOWN:
        // The speed is put back first, so that add_cooltime_attack finds the restored value and
        // not the changed one.
        in_target.stat().restore_attack_speed(in_cooltime_id);
        in_target.add_cooltime_attack(true);
        break;
    case buff_enum::TYPE_ATTACK_UP: in_target.stat().restore_attack(in_cooltime_id); break;
    case buff_enum::TYPE_CRITICAL_RATIO_UP: in_target.stat().restore_critical_ratio(in_cooltime_id); break;
    case buff_enum::TYPE_DEFENCE_UP: in_target.stat().restore_defence(in_cooltime_id); break;
    case buff_enum::TYPE_CLOCKING: in_target.unclocking(); break;
    default: return false;
    }
    return true;
}

bool start_usual_berserker_mode(unit::unit& in_target, double in_duration, double in_attack_ratio) {
    constexpr double ATTACK_SPEED_RATIO = 0.7;
    constexpr double DEFENCE_RATIO = 0.2;
    return in_target.berserker_mode_start(in_duration, in_attack_ratio, ATTACK_SPEED_RATIO, DEFENCE_RATIO);
}

} // namespace packbound::obj
