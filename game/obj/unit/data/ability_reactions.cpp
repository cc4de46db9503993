/*
 * Decides which abilities answer a fight event and starts their effects. After a hit,
 * use_ability_when_hurt lets the victim save itself, then strike back, and then lets the
 * attacker's abilities follow up; the other entry points serve blood sucking, the effect riding on
 * an attack, and the heal that comes with a shield. The helpers at the top find a fighter's record
 * and test its chance or its hit-point threshold. In the answers to a hit, one ability firing does
 * not stop the next, and the results are merged into one. Only the abilities tied to low hit
 * points are removed from the fighter's table after use.
 */
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/data/ability_triggers.h"

// The abilities that answer a hit taken, a hit dealt, an attack or a shield cast.
namespace packbound::obj::ability_triggers {
namespace {

// The emergency heal takes its size from here; the ability's record only decides when it comes.
constexpr double EMERGENCY_HEAL_RATIO = 0.2;
// Already the part added to a plain hit, so unlike the fireball ability's ratio it is not reduced
// by 1.
constexpr double BERSERKER_FIREBALL_RATIO = 0.2;
constexpr double MINI_MARTIN_DISTANCE = 100;
constexpr std::uint32_t BLOOD_TEXT_COLOR = 0xC706F1;
constexpr int BLOOD_TEXT_SIZE = 39;

using fired = std::optional<ability_stat_data>;

/// The ability's record, when the fighter holds it and its chance comes up.
fired roll(const unit::unit& in_unit, int in_index) {
    // The caller gets a copy, so the values stay readable even if the fighter's table changes
    // while the effect runs.
    const ability_stat_data* held = table_access::record(in_unit.ability_data(), in_index);
    if (!held || !held->is_enable_use(1, false)) return std::nullopt;
    return *held;
}

fired roll_alive(const unit::unit& in_unit, int in_index) {
    return in_unit.is_dead() ? std::nullopt : roll(in_unit, in_index);
}

/// A once-a-battle ability whose hit-point threshold has been reached; the caller spends it once its effect has begun.
fired when_low(unit::unit& in_unit, int in_index) {
    // Without at least 1 full hit point there is no share to compare with the threshold, so
    // nothing fires.
    const ability_stat_data* held = table_access::record(in_unit.ability_data(), in_index);
    if (!held || in_unit.stat().max_hp < 1 || !held->is_enable_use(hp_ratio(in_unit), true)) return std::nullopt;
    return *held;
}

void spend(unit::unit& in_unit, int in_index) { table_access::spend(in_unit.ability_data(), in_index); }

skill_effect_data status(int in_skill_index, double in_duration, int in_buff_type) {
    return {in_skill_index, in_duration, 1, 1, in_buff_type, 0};
}

/// An effect that did not begin keeps its ability for a later hit.
bool save_self(unit::unit& in_unit) {
    // The three are independent, and one hit may set off all of them. Each when_low reads the hit
    // points anew, so a change made by an earlier effect counts for the next.
    bool did_fire = false;
    if (when_low(in_unit, ability_enum::TYPE_HEAL_SELF) &&
        in_unit.use_skill_using_target(skill_enum::INDEX_HEAL, {&in_unit}, true, heal_effect(EMERGENCY_HEAL_RATIO))) {
        spend(in_unit, ability_enum::TYPE_HEAL_SELF);
        did_fire = true;
    }
    if (const fired shield = when_low(in_unit, ability_enum::TYPE_SHIELD);
        shield &&
        in_unit.do_skill_effect(status(skill_enum::INDEX_SHIELD, shield->duration(), buff_enum::TYPE_SHIELD))) {
        spend(in_unit, ability_enum::TYPE_SHIELD);
        did_fire = true;
    }
    if (const fired cloak = when_low(in_unit, ability_enum::TYPE_CLOCKING);
        cloak &&
        in_unit.do_skill_effect(status(skill_enum::INDEX_CLOCKING, cloak->duration(), buff_enum::TYPE_CLOCKING))) {
        spend(in_unit, ability_enum::TYPE_CLOCKING);
        did_fire = true;
    }
    return did_fire;
}

bool strike_back(unit::unit& in_unit, unit::unit& in_attacker, int in_damage) {
    bool did_fire = false;
    // Holding the record is only the condition; the chance comes from counter_attack_prob() of the
    // whole table.
    if (table_access::record(in_unit.ability_data(), ability_enum::TYPE_COUNTER_ATTACK) &&
        engine::random() <= in_unit.ability_data().counter_attack_prob())
        did_fire = in_unit.attack(&in_attacker);

    // A hit without damage does not even draw. Otherwise 50 damage at a ratio of 0.5 sends back
    // 25. The reflected hit names no attacker, and use_ability_when_hurt strikes back at nobody
    // when it gets null.
    if (const fired reflect = in_damage < 1 ? std::nullopt : roll(in_unit, ability_enum::TYPE_REFLECT)) {
        in_attacker.hurt(nullptr, engine::to_int(in_damage * reflect->ratio()), unit_enum::DAMAGE_TYPE_REFLECT, 0, -1,
                         -1, false);
        did_fire = true;
    }

    // A cloaked attacker can be countered and reflected at, but is neither dazzled nor chased by a
    // mini martin.
    if (in_attacker.is_clocking()) return did_fire;
    // The call stands left of the ||, here and below, so that it runs even when something has
    // already fired.
    if (const fired dazzle = roll(in_unit, ability_enum::TYPE_DAZZLE_HURT))
        did_fire =
            in_attacker.do_skill_effect(status(skill_enum::INDEX_SONATA, dazzle->duration(), buff_enum::TYPE_SONATA)) ||
            did_fire;

    // The summon goes to the fighter's own list with the fighter's strength, and gets the attacker
    // as its target.
    game_obj_list_abstract* summons = battlefield::objs_of(in_unit);
    if (roll(in_unit, ability_enum::TYPE_MARTIN_MINI_COUNTER_ATTACK) && summons) {
        const summoner_stat own = summoner_stat::of(in_unit);
        did_fire = summons->make_item(game_obj_enum::INDEX_MARTIN_MINI, in_unit.center_x(),
                                      y_behind(in_unit, MINI_MARTIN_DISTANCE), own.attack, own.defence, own.hp,
                                      {.target = &in_attacker}) ||
                   did_fire;
    }
    return did_fire;
}

bool follow_up(unit::unit& in_attacker, unit::unit& in_victim, int in_skill_index) {
    bool did_fire = false;
    // The bomb joins the victim's side, right behind the victim.
    game_obj_list_abstract* far_side = is_monster(in_attacker) ? battlefield::my_objs() : battlefield::enemy_objs();
    // A monster hit at y 300 gets the bomb at 230, a victim of the player's side at 800 gets it at
    // 870. The bomb stands in the victim's list but has the attacker's strength.
    if (const fired bomb = in_victim.is_dead() ? std::nullopt : roll(in_attacker, ability_enum::TYPE_BOMB_A_UNIT);
        bomb && far_side) {
        const summoner_stat own = summoner_stat::of(in_attacker);
        did_fire = far_side->make_item(game_obj_enum::INDEX_BOMB_AUTO_EXPLODE, in_victim.center_x(),
                                       in_victim.y() + (is_monster(in_attacker) ? BOMB_DISTANCE : -BOMB_DISTANCE),
                                       own.attack, own.defence, own.hp, {.damage_add_ratio = bomb->ratio()});
    }
    // The attacker may have died of the counter-attack or the reflected damage, hence roll_alive.
    // A ratio of 1.5 becomes 0.5 on top of a plain hit.
    if (const fired claw = roll_alive(in_attacker, ability_enum::TYPE_DRAGONS_CLAW_A_UNIT))
        did_fire = in_attacker.use_skill_using_target(
                       skill_enum::INDEX_DRAGONS_CLAW, {&in_victim}, true,
                       skill_effect_data{skill_enum::INDEX_DRAGONS_CLAW, -1, claw->ratio() - 1, 1, -1, 0}) ||
                   did_fire;
    // There is no draw here: the skill that hit and the attacker's flag decide.
    if (in_skill_index == skill_enum::INDEX_BIG_SWORD && in_attacker.ability_data().is_elly_skill_backstep())
        did_fire = in_victim.set_backstep() || did_fire;
    return did_fire;
}

} // namespace

// Monsters have their back towards smaller y, the player's side towards larger: at a distance of
// 100, a monster at 200 gives 100 and a hero at 900 gives 1000. A negative distance gives a point
// in front.
double y_behind(const unit::unit& in_unit, double in_distance) {
    return in_unit.y() + (is_monster(in_unit) ? -in_distance : in_distance);
}

// A dead victim silences the attacker's follow-up too. Without an attacker only the self-saving
// abilities are tried.
bool use_ability_when_hurt(unit::unit& in_unit, unit::unit* in_from, int in_damage, int in_skill_index) {
    if (in_unit.is_dead()) return false;
    bool did_fire = save_self(in_unit);
    if (!in_from) return did_fire;
    did_fire = strike_back(in_unit, *in_from, in_damage) || did_fire;
    return follow_up(*in_from, in_unit, in_skill_index) || did_fire;
}

bool use_ability_blood_sucking(unit::unit& in_attacker, const unit::unit& in_victim, int in_damage) {
    const fired sucking = in_damage < 1 ? std::nullopt : roll_alive(in_attacker, ability_enum::TYPE_BLOOD_SUCKING);
    if (!sucking) return false;
    // A small hit still heals something: 3 damage at a ratio of 0.1 is 0.3, which is raised to 1.
    const int amount = std::max(1, engine::to_int(in_damage * sucking->ratio()));
    in_attacker.add_hp(amount);
    game_etc_manager::getInstance().make_buff_string(in_attacker.center_x(), in_attacker.center_y(), amount,
                                                     BLOOD_TEXT_COLOR, BLOOD_TEXT_SIZE);
    battlefield::make_effect_at_center(effect_enum::TYPE_BLOOD_SUCKING, in_victim);
    return true;
}

// At most one effect rides on an attack. The abilities are tried in a fixed order and the first
// that comes up wins, so moving a block changes how often the later ones appear. Berserker mode
// returns without a draw and shuts out all that stand below it. For shock and bleeding the last
// field is a share of the attack: 100 at a ratio of 0.5 gives 50.
optional_effect use_ability_attack(const unit::unit& in_unit) {
    const int attack = in_unit.stat().attack();
    if (const fired shock = roll_alive(in_unit, ability_enum::TYPE_SHOCK))
        return {{skill_enum::INDEX_SHOCK, shock->duration(), 1, 1, buff_enum::TYPE_SHOCK, attack * shock->ratio()}};
    if (in_unit.is_berserker_mode()) {
        const bool is_melee = in_unit.range() == game_enum::RANGE_TYPE_SHORT;
        return {{static_cast<int>(is_melee ? skill_enum::INDEX_FIREBALL_BERSERKER : skill_enum::INDEX_FIREBALL_A_UNIT),
                 0, BERSERKER_FIREBALL_RATIO, 1, -1, 0}};
    }
    if (const fired fireball = roll_alive(in_unit, ability_enum::TYPE_FIREBALL))
        return {{skill_enum::INDEX_FIREBALL_A_UNIT, 0, fireball->ratio() - 1, 1, -1, 0}};
    if (const fired cut = roll_alive(in_unit, ability_enum::TYPE_BLEEDING_A_UNIT))
        return {{skill_enum::INDEX_BLEEDING_A_UNIT, cut->duration(), cut->ratio(), 1, buff_enum::TYPE_BLEEDING,
                 attack * cut->ratio()}};
    if (const fired dazzle = roll_alive(in_unit, ability_enum::TYPE_DAZZLE_ATTACK))
        return status(skill_enum::INDEX_SONATA, dazzle->duration(), buff_enum::TYPE_SONATA);
    // The ratio is negated because the effect is to lower the speed: 0.3 goes in as -0.3.
    if (const fired slow = roll(in_unit, ability_enum::TYPE_ATTACK_SPEED_REDUCE_WHEN_HURT))
        return {{skill_enum::INDEX_ATTACK_SPEED_REDUCE, slow->duration(), -slow->ratio(), 1,
                 buff_enum::TYPE_ATTACK_SPEED_DOWN, 0}};
    return std::nullopt;
}

bool use_ability_heal_when_shield_use(unit::unit& in_caster, const unit_vec& in_targets) {
    // With no targets the chance is not drawn. Null entries are dropped below, before the list
    // goes to the skill.
    const fired heal =
        in_targets.empty() ? std::nullopt : roll_alive(in_caster, ability_enum::TYPE_HEAL_WHEN_SHIELD_USE);
    if (!heal) return false;
    unit_vec present;
    std::copy_if(in_targets.begin(), in_targets.end(), std::back_inserter(present),
                 [](unit::unit* in_unit) { return in_unit; });
    return in_caster.use_skill_using_target(skill_enum::INDEX_HEAL, present, false, heal_effect(heal->ratio()));
}

} // namespace packbound::obj::ability_triggers
