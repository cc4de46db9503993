/*
 * Works out whether a hit is dodged and how much damage it does. An ordinary hit passes through
 * defence, the attacker's bonus, the critical factor and the target's reductions, in that order,
 * while reflected and direct skill damage skip them all. Nothing here changes a fighter: the
 * methods only read stats and return a number, and applying it is left to the caller.
 */
#include "game/obj/unit/util/util_hurt.h"
#include "game/obj/monster/ui/monster.h"

#include <algorithm>
#include <cstdlib>

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {
namespace {

using engine::to_int;
using namespace unit_enum;

/// The share of a hit that gets through a defence as high as the hit.
constexpr double FLOOR_RATIO = 0.05;
constexpr double CRITICAL_FACTOR = 1.3;
constexpr double SPREAD_LOW = 0.95;
constexpr double SPREAD_HIGH = 1.05;

// A hit of 100 against a defence of 150 falls short by 50. The floor is 5 and the shortfall 50 /
// 150, so about 3.3 is left before to_int.
int subtract_defence(int in_damage, int in_defence) {
    const int left = to_int(static_cast<double>(in_damage) - in_defence);
    if (left >= 1) return left;
    // What gets through shrinks as the defence outgrows the hit.
    const int floor = to_int(in_damage * FLOOR_RATIO);
    // The defence cannot be zero here: calc_damage lets no hit below 1 through, and such a hit
    // gets past a zero defence above.
    const double shortfall = static_cast<double>(std::max(1, std::abs(left))) / in_defence;
    return to_int(floor - floor * shortfall);
}

double calc_reduce_ratio(const unit_ability_data& in_abilities, int in_damage_type, const unit::unit* in_from) {
    const bool is_skill = in_damage_type == DAMAGE_TYPE_SKILL;
    // Every type other than the plain skill, critical hits included, uses the attack share. The
    // shares add up: 0.1, 0.05 against a boss and 0.05 for all make 0.2.
    double ratio = is_skill ? in_abilities.skill_damage_reduce_ratio() : in_abilities.attack_damage_reduce_ratio();
    if (const auto* const monster = monster::monster_of(in_from); monster && monster->is_origin_boss_type())
        ratio += in_abilities.attack_damage_reduce_ratio_at_boss();
    return ratio + in_abilities.all_attack_damage_reduce_ratio();
}

int reduce(int in_damage, double in_ratio) {
    // A negative sum does not raise the damage, unlike in the damage-over-time case of
    // calc_damage.
    return in_ratio > 0 ? to_int(in_damage - in_damage * in_ratio) : in_damage;
}

int calc_damage_against_defence(const unit::unit& in_target, int in_damage, int in_damage_type,
                                double in_damage_add_ratio, const unit::unit* in_from) {
    // Traced for a critical hit of 100 against a defence of 40, with a bonus of 0.5 and a
    // reduction of 0.1: 60, then 90, then 117, then about 105. Subtracting the defence first means
    // that the bonus multiplies only what got through.
    int damage = subtract_defence(in_damage, in_target.stat().defence());
    damage = to_int(damage + damage * in_damage_add_ratio);
    if (in_damage_type == DAMAGE_TYPE_CRITICAL) damage = to_int(engine::round(damage * CRITICAL_FACTOR));
    return reduce(damage, calc_reduce_ratio(in_target.ability_data(), in_damage_type, in_from));
}

} // namespace

bool util_hurt::is_dodge(const unit::unit* in_target, int in_damage_type) const {
    if (!in_target || in_target->disposed() || in_damage_type == DAMAGE_TYPE_SKILL ||
        in_damage_type == DAMAGE_TYPE_SKILL_DPS || in_damage_type == DAMAGE_TYPE_REFLECT)
        return false;
    // A cloaked target dodges without a draw; otherwise the dodge ratio is the chance.
    return in_target->is_clocking() || engine::random() <= in_target->stat().dodge_ratio();
}

int util_hurt::calc_damage(const unit::unit* in_target, int in_damage, int in_damage_type, double in_damage_add_ratio,
                           const unit::unit* in_from) const {
    // Zero means that there was no hit at all. Any hit of 1 or more does at least 1, however
    // strong the defence and the reductions.
    if (!in_target || in_damage < 1) return 0;
    switch (in_damage_type) {
    case DAMAGE_TYPE_REFLECT:
    case DAMAGE_TYPE_SKILL_DIRECT: return in_damage;
    case DAMAGE_TYPE_SKILL_DPS:
        // Only the skill share applies, whatever its sign.
        return std::max(1, to_int(in_damage - in_damage * in_target->ability_data().skill_damage_reduce_ratio()));
    default:
        return std::max(
            1, calc_damage_against_defence(*in_target, in_damage, in_damage_type, in_damage_add_ratio, in_from));
    }
}

int util_hurt::calc_random_damage(int in_attack) const {
    const double low = engine::round(in_attack * SPREAD_LOW);
    const double high = engine::round(in_attack * SPREAD_HIGH);
    // An attack of 100 draws between 95 and 105. For an attack of 5 both limits round to 5, so
    // small attacks do not vary and no random number is used.
    return to_int(low == high ? low : engine::round(low + engine::random() * (high - low)));
}

} // namespace packbound::obj
