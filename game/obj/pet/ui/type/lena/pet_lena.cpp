/*
 * Runs a pet that throws the slime it carries and gets it back once no thrown one lives. attack()
 * starts the swing, and attack_internal() throws from the slime's back view and hides the carried
 * one. The death of a slime object later reaches on_game_obj_dead(), which shows the slime again.
 * The skill throws red slimes from the same point.
 */
#include "game/obj/pet/ui/type/lena/pet_lena.h"

#include "game/logic/game/game_manager.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/pet/ui/type/lena/obj_slime.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/util/util_summon.h"

namespace packbound::obj {
namespace {

// Where she carries the slime, from her feet.
constexpr engine::point SLIME_BACK_POS{35, -110};
constexpr engine::point SLIME_FRONT_POS{20, -20};

/// She throws from where her companion's back view stands on the screen; without it, or without her row, she throws
/// nothing.
std::optional<engine::point> hand(const obj_slime* in_slime, bool in_has_row) {
    if (!in_slime || !in_has_row) return std::nullopt;
    // The back view is asked even while the front one shows; the place that show_back() or
    // show_front() gave the slime is part of the sum.
    return in_slime->back_root_pos();
}

} // namespace

pet_lena::pet_lena(int in_id) : pet(in_id, pet_enum::INDEX_LENA) {}
pet_lena::~pet_lena() = default;

void pet_lena::init() {
    pet::pet::init();
    slime_ = add_child(engine::make<obj_slime>());
}

bool pet_lena::add_event() {
    // The listener goes in only when the base accepts, and remove_event() follows the same rule,
    // so the two stay paired.
    if (!pet::pet::add_event()) return false;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_GAME_OBJ_DEAD, this, &pet_lena::on_game_obj_dead);
    return true;
}

bool pet_lena::remove_event() {
    if (!pet::pet::remove_event()) return false;
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_GAME_OBJ_DEAD, this,
                                                      &pet_lena::on_game_obj_dead);
    return true;
}

bool pet_lena::attack(unit* in_target) {
    if (!in_target || in_target->is_dead() || disposed()) return false;
    // The target only permits the attack and is not stored, since a throw needs no more than a
    // starting point.
    attack_target_vec_.clear();
    add_cooltime_attack(false);
    // When no swing starts, the throw is made at once and the pet returns to idle.
    if (!ani_attack_start()) {
        attack_internal(true, -1);
        ani_idle();
    }
    return true;
}

bool pet_lena::show_back() {
    if (!pet::pet::show_back()) return false;
    // Without a slime the turn itself has still succeeded, hence true.
    if (!slime_) return true;
    slime_->set_position(SLIME_BACK_POS.x, SLIME_BACK_POS.y);
    slime_->show_back();
    return true;
}

bool pet_lena::show_front() {
    if (!pet::pet::show_front()) return false;
    if (!slime_) return true;
    slime_->set_position(SLIME_FRONT_POS.x, SLIME_FRONT_POS.y);
    slime_->show_front();
    return true;
}

// Her red slimes need no target.
bool pet_lena::ani_skill() { return model_->ani_skill(); }

bool pet_lena::attack_internal(bool in_need_remove_target, int) {
    if (in_need_remove_target) attack_target_reset();
    const std::optional<engine::point> from = hand(slime_.get(), row_of(*this) != nullptr);
    // A refused throw returns before hide(), so the slime stays in view.
    if (!from || !util_summon::throw_slime(*this, *from)) return false;
    slime_->hide();
    return true;
}

bool pet_lena::use_skill() {
    // Outside a battle nothing is thrown, so she keeps carrying her slime.
    if (const std::optional<engine::point> from = hand(slime_.get(), row_of(*this) != nullptr);
        from && util_summon::throw_red_slimes(*this, *from))
        slime_->hide();
    return true;
}

void pet_lena::on_dispose() {
    if (slime_) slime_.dispose_and_reset();
    pet::pet::on_dispose();
}

void pet_lena::on_game_obj_dead(int in_index) {
    // While has_living_slime() still finds one, the carried slime stays as it is.
    if (!is_slime_obj(in_index) || util_summon::has_living_slime(*this)) return;
    if (slime_) slime_->show_back();
    add_cooltime_attack(true);
}

} // namespace packbound::obj
