/*
 * Sends ordinary attacks out as bullets and settles their hits. make_bullet checks its arguments,
 * packs them into one bullet_obj_data and announces it by event; it deals no damage itself. The
 * hit is settled when that data comes back through attack, which rolls the damage, hurts the
 * target and then adds poison, a skill and the critical effect. Nothing is kept here between the
 * two calls, so what a hit needs travels in the data, and either fighter may be gone by the time
 * it lands.
 */
#include "game/obj/bullet/bullet_manager.h"

#include "game/obj/bullet/bullet_enum.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/skill_obj/skill_obj_manager.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/util/util_hurt.h"

namespace packbound::obj {
namespace {

using namespace unit_enum;

constexpr double POISON_SECONDS = 6;
/// The share of the attack that poison deals each second.
constexpr double POISON_RATIO = 0.1;

/// A fighter whose hits are of a type of their own, critical or not.
struct special_attacker {
    int unit_type;
    int index;
    int damage_type;
};

constexpr special_attacker SPECIAL_ATTACKERS[] = {
    {UNIT_TYPE_MONSTER, monster_enum::INDEX_MARTIN_MINI, DAMAGE_TYPE_BOMB},
    {UNIT_TYPE_MONSTER, monster_enum::INDEX_MARTIN_MINI_MID_RANGE, DAMAGE_TYPE_BOMB},
    {UNIT_TYPE_MONSTER, monster_enum::INDEX_MARTIN_BOMB, DAMAGE_TYPE_BOMB_BIG},
    {UNIT_TYPE_MONSTER, monster_enum::INDEX_PET_GUN_BEAR, DAMAGE_TYPE_ATTACK_GUN},
    {UNIT_TYPE_PET, pet_enum::INDEX_GUNBEAR, DAMAGE_TYPE_ATTACK_GUN},
    {UNIT_TYPE_PET, pet_enum::INDEX_AKADI, DAMAGE_TYPE_ATTACK_AKADI},
    {NO_UNIT_TYPE, game_obj_enum::INDEX_AKADI_OBJ_RIGHT, DAMAGE_TYPE_ATTACK_AKADI},
    {NO_UNIT_TYPE, game_obj_enum::INDEX_AKADI_OBJ_LEFT, DAMAGE_TYPE_ATTACK_AKADI},
    {NO_UNIT_TYPE, game_obj_enum::INDEX_MARTIN_MINI, DAMAGE_TYPE_BOMB},
};

// The order of the tests is the priority: a missing attacker, the bullet type, the attacker's row
// in SPECIAL_ATTACKERS, and the critical flag last. A critical hit by INDEX_GUNBEAR therefore
// keeps DAMAGE_TYPE_ATTACK_GUN.
int get_damage_type(const bullet_obj_data& in_data) {
    if (!in_data.from()) return DAMAGE_TYPE_NORMAL;
    if (in_data.bullet_type() == bullet_enum::TYPE_MARTIN_BALL ||
        in_data.bullet_type() == bullet_enum::TYPE_MARTIN_BALL_OLD)
        return DAMAGE_TYPE_BOMB_SMALL;
    for (const special_attacker& attacker : SPECIAL_ATTACKERS) {
        if (attacker.unit_type == in_data.from()->unit_type() && attacker.index == in_data.from()->index())
            return attacker.damage_type;
    }
    return in_data.is_critical() ? DAMAGE_TYPE_CRITICAL : DAMAGE_TYPE_NORMAL;
}

} // namespace

bool bullet_manager::make_bullet(unit::unit* in_from, unit::unit* in_target, int in_attack, bool in_is_critical,
                                 int in_buff_type, int in_bullet_type, double in_start_pos_offset_x,
                                 double in_start_pos_offset_y, int in_skill_index,
                                 const optional_effect& in_skill_effect_data, double in_delay,
                                 double in_damage_add_ratio) {
    if (in_attack < 1 || !in_from || !in_target) return false;
    const bullet_obj_data bullet(in_from, in_target, in_attack, in_is_critical, in_buff_type, in_bullet_type,
                                 in_start_pos_offset_x, in_start_pos_offset_y, in_skill_index, in_skill_effect_data,
                                 in_delay, in_damage_add_ratio);
    dispatch_event(EVENT_MAKE_BULLET, bullet);
    return true;
}

bool bullet_manager::attack(const bullet_obj_data& in_data) {
    unit::unit* const target = in_data.target();
    // Only the target has to be there still; with the attacker gone the hit lands all the same, as
    // DAMAGE_TYPE_NORMAL.
    if (!target || target->is_dead()) return false;
    // The spread applies to the hit alone. Poison is worked out from the unspread attack, so an
    // attack of 50 gives 50 * 0.1 = 5 whatever was rolled.
    const int damage = util_hurt::getInstance().calc_random_damage(in_data.attack());
    const int damage_type = get_damage_type(in_data);
    target->hurt(in_data.from(), damage, damage_type, in_data.damage_add_ratio(), -1, -1, true);

    // What the bullet carries takes hold even when the hit itself was dodged or absorbed.
    if (!target->is_dead() && in_data.buff_type() == buff_enum::TYPE_POISON)
        target->do_skill_effect(
            {-1, POISON_SECONDS, POISON_RATIO, 1, buff_enum::TYPE_POISON, in_data.attack() * POISON_RATIO});
    if (in_data.skill_index() != -1)
        skill_obj_manager::getInstance().do_effect_each(
            {in_data.skill_index(), in_data.skill_effect_data(), in_data.from(), {target}}, target, true);
    // In this method the critical flag chooses a damage type and this effect; it does not raise
    // the damage.
    if (in_data.is_critical()) battlefield::make_effect_at_center(effect_enum::TYPE_CRITICAL, *target);
    return true;
}

} // namespace packbound::obj
