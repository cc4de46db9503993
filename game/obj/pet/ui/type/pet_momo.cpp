/*
 * Revives the fallen hero at the price of the pet's own life, unless an ability spares it.
 * set_skill_state() holds the cast back until the hero is dead and not yet rising, and use_skill()
 * then sends the revival event and settles what the abilities add.
 */
#include "game/obj/pet/ui/type/pet_momo.h"
#include "game/obj/monster/ui/monster.h"

#include "game/logic/util/chance.h"
#include "game/obj/pet/logic/state/states.h"
#include "game/obj/pet/ui/type/revival_requests.h"
#include "game/obj/unit/util/unit_states.h"

namespace packbound::obj {
namespace {

constexpr double FULL_HP = 1;

void kill_a_monster() {
    unit_vec victims = battlefield::enemy_side();
    std::erase_if(victims, [](const unit::unit* in_unit) {
        const auto* const monster = monster::monster_of(in_unit);
        return !monster || in_unit->is_dead() || monster->is_origin_boss_type();
    });
    if (!victims.empty()) chance::any_of(victims)->dead();
}

} // namespace

// The skill stays ready until the hero has fallen and is not already rising.
bool pet_momo::set_skill_state() {
    if (!is_skill_cooltime_ok()) return false;
    dispatch_skill_remain_time(0);
    // is_hero_dead() is false without a hero, so the second test never meets a null.
    if (!revival_requests::is_hero_dead() || battlefield::get_hero()->is_revival_ing()) return false;
    return enter_unless_dead(*this, pet_states::state_use_skill::getInstance());
}

bool pet_momo::use_skill() {
    if (is_dead()) return false;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_HERO, FULL_HP);
    if (ability_data_.is_momo_kill_monster_after_use_skill()) kill_a_monster();
    // Its own death comes last, after the revival event has gone out.
    if (!ability_data_.is_momo_live_after_use_skill()) dead();
    return true;
}

} // namespace packbound::obj
