#pragma once

#include <span>

#include "game/obj/buff/buff_enum.h"
#include "game/obj/unit/data/unit_ability_data.h"
#include "game/obj/unit/unit_fwd.h"

/// What a fighter's active abilities do. Each answers whether it fired: whether what it does began.
namespace packbound::obj::ability_triggers {

/// What the steps read and spend of a fighter's table beside its named readers.
struct table_access {
    static const ability_stat_data* record(const unit_ability_data& in_table, int in_index) {
        return in_table.get_ability_stat_data(in_index);
    }
    static bool flag(const unit_ability_data& in_table, int in_index) { return in_table.get_bool_value(in_index); }
    /// False when the fighter did not hold it.
    static bool spend(unit_ability_data& io_table, int in_index) { return io_table.remove_item(in_index); }
};

/// How far behind an opponent a bomb is planted.
inline constexpr double BOMB_DISTANCE = 70;

/// The y that far from a fighter, away from the other side.
double y_behind(const unit::unit& in_unit, double in_distance);

/// The heal skill's effect for a share of the target's full hit points.
constexpr skill_effect_data heal_effect(double in_ratio) {
    return {skill_enum::INDEX_HEAL, 1, in_ratio, 1, buff_enum::TYPE_HEAL, 0};
}

/// After a hit that the fighter survived: its own answers, then those of the attacker's abilities.
bool use_ability_when_hurt(unit::unit& in_unit, unit::unit* in_from, int in_damage, int in_skill_index);
bool use_ability_blood_sucking(unit::unit& in_attacker, const unit::unit& in_victim, int in_damage);
/// The effect that rides on an ordinary attack this time, if any.
optional_effect use_ability_attack(const unit::unit& in_unit);
bool use_ability_heal_when_shield_use(unit::unit& in_caster, const unit_vec& in_targets);

/// An ability that is tried whenever a timer of its own ends.
struct timed_ability {
    int index;
    bool (*use)(unit::unit& in_unit, const ability_stat_data& in_ability);
};

/// All of them, in the order in which their timers are started.
std::span<const timed_ability> timed_abilities();

/// Tries one of them now; false when the fighter lacks it.
bool use_timed_ability(unit::unit& in_unit, int in_ability_index);

// Each of them by name.
bool use_ability_skill_dragons_claw_all(unit::unit& in_unit);
bool use_ability_skill_sword_judge_all(unit::unit& in_unit);
bool use_ability_berserker_mode(unit::unit& in_unit);
bool use_ability_martin_mini_appear(unit::unit& in_unit);
bool use_ability_skill_sonata(unit::unit& in_unit);
bool use_ability_skill_bleeding_all(unit::unit& in_unit);
bool use_ability_skill_heal_wood(unit::unit& in_unit);
bool use_ability_skill_dragons_claw(unit::unit& in_unit);
bool use_ability_martin_appear(unit::unit& in_unit);
bool use_ability_heal_self_cooltime(unit::unit& in_unit);
bool use_ability_skill_dragon_fire_varid(unit::unit& in_unit);
bool use_ability_skill_time_slow(unit::unit& in_unit);
bool use_ability_skeleton_appear(unit::unit& in_unit);
bool use_ability_varid_ghost_appear(unit::unit& in_unit);
bool use_ability_skill_time_stop_all(unit::unit& in_unit);
bool use_ability_skill_fireball(unit::unit& in_unit);
bool use_ability_skill_pink_plare(unit::unit& in_unit);
bool use_ability_skeleton_berserker_mode(unit::unit& in_unit);
bool use_ability_bomb_appear(unit::unit& in_unit);
bool use_ability_heal_self_cooltime2(unit::unit& in_unit);
bool use_ability_judice_appear(unit::unit& in_unit);
bool use_ability_elly_berserker_mode(unit::unit& in_unit);
bool use_ability_skill_bubble_prison(unit::unit& in_unit);
bool use_ability_skill_attack_speed_up_all(unit::unit& in_unit);

} // namespace packbound::obj::ability_triggers
