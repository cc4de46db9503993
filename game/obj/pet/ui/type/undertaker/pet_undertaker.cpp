/*
 * Gives the pet a coffin and casts its revival through it. The coffin is a child made in init that
 * follows the pet's reset, show and hide. Once the cooldown is over, check_use_skill brings it
 * out, set_skill_state enters the skill state only if somebody can be revived, and use_skill
 * starts the animation that ends in the revival.
 */
#include "game/obj/pet/ui/type/undertaker/pet_undertaker.h"

#include "game/obj/pet/logic/state/states.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/pet/ui/type/revival_requests.h"
#include "game/obj/pet/ui/type/undertaker/obj_coffin.h"
#include "game/obj/unit/util/unit_states.h"

namespace packbound::obj {
namespace {

constexpr engine::point COFFIN_POS{-55, -155};

} // namespace

pet_undertaker::pet_undertaker(int in_id) : pet(in_id, pet_enum::INDEX_UNDERTAKER) {}
pet_undertaker::~pet_undertaker() = default;

void pet_undertaker::init() {
    pet::pet::init();
    engine::ref<obj_coffin> coffin = engine::make<obj_coffin>();
    coffin->set_position(COFFIN_POS.x, COFFIN_POS.y);
    coffin_ = add_child(coffin);
    coffin_->init();
}

bool pet_undertaker::reset() {
    const bool is_reset = pet::pet::reset();
    if (coffin_) coffin_->hide();
    return is_reset;
}

void pet_undertaker::show() {
    pet::pet::show();
    if (coffin_) coffin_->show();
}

void pet_undertaker::hide() {
    pet::pet::hide();
    if (coffin_) coffin_->hide();
}

bool pet_undertaker::check_use_skill() {
    if (!is_dead() && is_skill_cooltime_ok()) coffin_->show();
    return pet::pet::check_use_skill();
}

// The skill stays ready until somebody can be brought back.
bool pet_undertaker::set_skill_state() {
    if (!is_skill_cooltime_ok()) return false;
    dispatch_skill_remain_time(0);
    const pet_list* team = battlefield::pets();
    // A fallen hero is enough. A fallen pet counts only while the team list has room, so with a
    // full list and a living hero the skill waits.
    if (!revival_requests::is_hero_dead() && !(team && team->dead_count() > 0 && !team->is_full_list())) return false;
    return enter_unless_dead(*this, pet_states::state_use_skill::getInstance());
}

bool pet_undertaker::use_skill() {
    if (is_dead()) return false;
    // If the animation does not start, no completion will request the revival, so it is requested
    // here at once.
    if (!coffin_->ani_skill()) revival_requests::revive_one();
    return true;
}

// The coffin's skeleton goes from the cache with it.
void pet_undertaker::on_dispose() {
    if (coffin_) coffin_->clear(true);
    pet::pet::on_dispose();
}

} // namespace packbound::obj
