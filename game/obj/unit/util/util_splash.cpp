/*
 * Deals one explosion to both sides at once, the source's own included. The victims are gathered
 * into a separate list before the first hit, so what a hit does to the battlefield's lists cannot
 * upset the loop.
 */
#include "game/obj/unit/util/util_splash.h"

#include <algorithm>

#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {

bool util_splash::splash_attack(const unit::unit& in_source) const {
    constexpr double RADIUS = 200;

    unit_vec victims = battlefield::my_side();
    for (unit::unit* enemy : battlefield::enemy_side()) victims.push_back(enemy);
    std::erase_if(victims, [&in_source](const unit::unit* in_unit) {
        const double dx = in_source.center_x() - in_unit->center_x();
        const double dy = in_source.center_y() - in_unit->center_y();
        // The edge counts as inside: dx 120 and dy 160 give 14400 + 25600 = 40000, which is not
        // above 200 * 200.
        return in_unit == &in_source || in_unit->is_dead() || dx * dx + dy * dy > RADIUS * RADIUS;
    });
    // Field objects go last, so fighters take this hit before a bomb among the objects can go off.
    std::stable_partition(victims.begin(), victims.end(),
                          [](const unit::unit* in_unit) { return !is_field_obj(*in_unit); });

    const int damage = in_source.stat().attack();
    // A bomb among them explodes inside its hit; whoever that blast killed takes nothing more, not even a dodge.
    for (unit::unit* victim : victims)
        if (!victim->is_dead()) victim->hurt(nullptr, damage, unit_enum::DAMAGE_TYPE_BOMB, 0, -1, -1, false);
    return !victims.empty();
}

} // namespace packbound::obj
