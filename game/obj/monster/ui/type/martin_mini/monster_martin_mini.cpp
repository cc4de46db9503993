/*
 * A monster that crouches before it runs and dies with its first attack. A timer set in start_move
 * leads to set_move.
 */
#include "game/obj/monster/ui/type/martin_mini/monster_martin_mini.h"

#include "game/logic/enums.h"
#include "game/obj/monster/ui/type/martin_mini/unit_model_martin_mini.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {
namespace {

/// Of battle time.
constexpr double CROUCH_MS = 1000;

} // namespace

engine::ref<unit_model> monster_martin_mini::init_model() const { return engine::make<unit_model_martin_mini>(); }

bool monster_martin_mini::start_move() {
    if (is_dead() || is_hiding()) return false;
    model_->start_ani(unit_model_martin_mini::ANI_RUN_READY);
    // Dividing turns battle time into real time: at speed 2 the crouch lasts 500 ms.
    run_timer_.set_timeout({this, &monster_martin_mini::set_move}, CROUCH_MS / battlefield::game_speed());
    return true;
}

void monster_martin_mini::on_dispose() {
    // Otherwise the timer could still call set_move after disposal.
    run_timer_.clear();
    monster::monster::on_dispose();
}

bool monster_martin_mini::attack_internal(bool in_need_remove_target, int in_skill_index) {
    // The blow comes before dead(), while the attacker still lives; its result is ignored, so it
    // dies either way.
    monster::monster::attack_internal(in_need_remove_target, in_skill_index);
    battlefield::make_effect_at_center(effect_enum::TYPE_BOMB, *this);
    dead();
    return true;
}

} // namespace packbound::obj
