/*
 * Carries a skill from the touch to the cast. touch_skill either shows target markers and stores
 * the skill index, or goes straight to reserve_skill, which keeps the targets under their caster
 * and puts it into its skill state. use_skill later takes the reservation out, lets a pet's
 * abilities alter the cast, and performs it. The hero's mp is checked at the touch and at the
 * reservation, but is taken only once the cast has succeeded.
 */
#include "game/stages/ingame_abstract/util/skill_helper.h"

#include "game/logic/skill/data/skill_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/pet/ui/type/skill_pets.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/unit/data/ability_triggers.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages {

using skill_enum = logic::skill::skill_enum;
namespace {

int need_mp(int in_skill_index) {
    return logic::skill::info::skill_info_manager::getInstance().get_need_mp(in_skill_index, 0);
}

/// The hero pays for its skills in mp; every other caster casts free.
bool can_pay(const stage_ingame_abstract& in_stage, obj::unit::unit* in_src, int in_skill_index) {
    return in_src != in_stage.hero() || in_src->has_enough_mp(need_mp(in_skill_index));
}

using reservations = std::vector<engine::ref<skill_target_info>>;
reservations::iterator find_reservation(reservations& in_vec, obj::unit::unit* in_src) {
    return std::find_if(in_vec.begin(), in_vec.end(),
                        [in_src](const auto& in_info) { return in_info && in_info->src() == in_src; });
}

// The two revival skills aim at one unit as well, yet show no markers: they go to reserve_skill
// without a target, and find_target picks it.
bool needs_touched_target(const obj::skill_data& in_skill) {
    return in_skill.target_type() == skill_enum::TARGET_TYPE_ONE && in_skill.index() != skill_enum::INDEX_REVIVAL &&
           in_skill.index() != skill_enum::INDEX_REVIVAL_MOMO;
}

/// False when an ability widened the skill but its row is missing.
bool apply_pet_abilities(obj::pet::pet& in_pet, int& io_skill_index, obj::unit_vec& io_targets) {
    // A rolled variant replaces both the skill and the targets and ends the function, so the
    // shield ability below is not considered for that cast.
    if (const auto variant = obj::roll_skill_variant(in_pet)) {
        io_skill_index = variant->skill_index;
        io_targets = variant->targets;
        return io_skill_index != -1;
    }
    if (in_pet.index() == obj::pet_enum::INDEX_POCHI && io_skill_index == skill_enum::INDEX_SHIELD &&
        !io_targets.empty()) {
        in_pet.ability_data().use_ability_heal_when_shield_use(in_pet, io_targets);
    }
    return true;
}

} // namespace

bool skill_helper::reset() {
    // Disposing empties each entry's references to its units, even if someone else still holds the
    // entry.
    for (const auto& info : target_info_vec_)
        if (info) info->dispose();
    target_info_vec_.clear();
    return true;
}

bool skill_helper::clear() {
    // With the stage gone, touch_skill, reserve_skill and use_skill all refuse at their first
    // check.
    stage_ = nullptr;
    return reset();
}

bool skill_helper::touch_skill(obj::unit::unit* in_src, int in_skill_index) {
    if (!stage_ || !in_src || in_src->is_dead()) return false;
    stage_->controller()->reset_touch_point(false, false);
    const obj::skill_data* const skill = obj::skill_row(in_skill_index);
    // The touch points were reset above, so a refusal here still leaves no old markers open.
    if (!stage_->brain()->is_use_obj_state() || !can_pay(*stage_, in_src, in_skill_index) || !skill) return false;
    if (!needs_touched_target(*skill)) return reserve_skill(in_src, nullptr, in_skill_index);

    // A coin must not steal the touch that is meant for the target.
    if (skill->target_team() == skill_enum::TARGET_TEAM_MY) {
        stage_->pet_list()->set_visible_touch_point(true, true);
        stage_->hero()->set_visible_select(true, true);
        stage_->reward_list()->set_touchable(false);
    } else if (skill->target_team() == skill_enum::TARGET_TEAM_ENEMY) {
        stage_->monster_list()->set_visible_touch_point(true, true, -1);
        stage_->reward_list()->set_touchable(false);
    }
    // Nothing is reserved on this path yet; the index waits in the game data while the player
    // chooses a target.
    stage_->game_data_abstract()->select_skill_index = in_skill_index;
    stage_->controller()->set_ready_state();
    return true;
}

bool skill_helper::reserve_skill(obj::unit::unit* in_src, obj::unit::unit* in_dest, int in_skill_index) {
    // The mp is tested again because the hero's amount may have changed while the target was being
    // chosen.
    if (!stage_ || !in_src || in_src->is_dead() || in_skill_index < 0 || !can_pay(*stage_, in_src, in_skill_index))
        return false;
    const obj::unit_vec targets =
        in_dest ? obj::unit_vec{in_dest} : obj::util_skill::getInstance().find_target(in_skill_index, in_src);
    // Finding no target is not a refusal: nothing is stored, but the caster still enters its skill
    // state.
    if (!targets.empty()) {
        // One caster keeps one reservation. Were the old one left in, the search, which stops at
        // the first match, would hand its targets to the cast instead of the new ones.
        if (const auto replaced = find_reservation(target_info_vec_, in_src); replaced != target_info_vec_.end()) {
            (*replaced)->dispose();
            target_info_vec_.erase(replaced);
        }
        target_info_vec_.push_back(engine::make<skill_target_info>(
            in_src, std::vector<engine::ref<obj::unit::unit>>(targets.begin(), targets.end())));
    }
    in_src->set_skill_state();
    return true;
}

bool skill_helper::use_skill(obj::unit::unit* in_src) {
    if (!stage_ || !in_src) return false;
    obj::unit_vec targets;
    if (const auto reserved = find_reservation(target_info_vec_, in_src); reserved != target_info_vec_.end()) {
        // Copied out before the erase, which lets go of the entry that owns this list.
        targets.assign((*reserved)->target_vec().begin(), (*reserved)->target_vec().end());
        target_info_vec_.erase(reserved);
    }
    // The skill comes from the caster itself, as a reservation holds only units. It is a local
    // copy that a pet's ability may replace.
    int skill_index = in_src->skill_index();
    if (auto* const caster = dynamic_cast<obj::pet::pet*>(in_src);
        caster && !apply_pet_abilities(*caster, skill_index, targets))
        return false;
    // A cast that fails returns before the hero is charged or the use is announced.
    if (!in_src->use_skill_using_target(skill_index, targets, true, std::nullopt)) return false;

    if (in_src == stage_->hero()) {
        in_src->use_mp(need_mp(skill_index));
        // The hero's own index is cleared before the announcement, which therefore passes on the
        // local copy.
        stage_->hero()->skill_index(-1);
        logic::skill::skill_manager::getInstance().dispatch_use_skill(skill_index);
    }
    return true;
}

} // namespace packbound::stages
