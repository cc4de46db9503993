#include "game/obj/pet/ui/type/pet_momo.h"
#include "game/obj/monster/ui/monster.h"

#include "game/logic/util/chance.h"
#include "game/obj/pet/ui/type/revival_requests.h"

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

bool pet_momo::set_skill_state() {
    return hold_skill_until(
        [] { return revival_requests::is_hero_dead() && !battlefield::get_hero()->is_revival_ing(); });
}

bool pet_momo::use_skill() {
    if (is_dead()) return false;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_HERO, FULL_HP);
    if (ability_data_.is_momo_kill_monster_after_use_skill()) kill_a_monster();
    if (!ability_data_.is_momo_live_after_use_skill()) dead();
    return true;
}

} // namespace packbound::obj
