/*
 * Adds a rage to a pet that has been badly hurt. init() works out its chance, length and hit point
 * threshold, hurt() rolls for it after each blow that the base accepts, and the start and end
 * overrides switch the model between raging and calm motions. did_berserker_mode_ ties these
 * together: it is set once a start succeeds and cleared only on disposal.
 */
#include "game/obj/pet/ui/type/morgan/pet_morgan.h"

#include "game/logic/util/chance.h"
#include "game/obj/pet/logic/data/pet_data.h"
#include "game/obj/pet/ui/type/morgan/unit_model_morgan.h"

namespace packbound::obj {
namespace {

constexpr double RAGE_ATTACK_RATIO = 0.5;
constexpr double RAGE_ATTACK_SPEED_RATIO = 0.9;
constexpr double RAGE_DEFENCE_RATIO = 0.2;

} // namespace

void pet_morgan::init() {
    pet::pet::init();
    // Without a row or its ability data the three values keep what they had, which is 0 in a new
    // pet.
    if (!row_of(*this) || !row_of(*this)->ability_data()) return;
    const ability_stat_data& rage = *row_of(*this)->ability_data();
    berserker_mode_prob_ = rage.probability() + ability_data_.berserker_mode_prob_add_ratio();
    berserker_mode_duration_ = rage.duration() + ability_data_.berserker_mode_duration_add_time();
    berserker_mode_start_hp_ratio_ = rage.ratio();
}

engine::ref<unit_model> pet_morgan::init_model() const { return engine::make<unit_model_morgan>(); }

bool pet_morgan::reset_stat() {
    if (!pet::pet::reset_stat()) return false;
    // Done after the base reset, so that the reset cannot undo the swapped skill.
    if (ability_data_.skill_judge_sword_all_and_damage_add() > 0) stat_.skill_index = skill_enum::INDEX_SWORD_JUDGE_ALL;
    return true;
}

void pet_morgan::stat_buff_passive() {
    pet::pet::stat_buff_passive();
    ability_data_.attack_skill_damage_add_ratio_add(ability_data_.skill_judge_sword_damage_add());
    ability_data_.attack_skill_damage_add_ratio_add(ability_data_.skill_judge_sword_all_and_damage_add());
}

bool pet_morgan::hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
                      int in_dps_buff_type, bool in_is_enable_reflect) {
    if (!pet::pet::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index, in_dps_buff_type,
                        in_is_enable_reflect))
        return false;
    // The roll comes after the state and threshold tests: with a threshold of 0.3, a hit point
    // ratio of 0.35 does not roll and 0.3 does. A failed roll leaves the flag unset, so a later
    // blow may roll again.
    if (!did_berserker_mode_ && model_ && !is_skill_ani_ing() && is_action_enable_state() &&
        hp_ratio(*this) <= berserker_mode_start_hp_ratio_ && chance::passes(berserker_mode_prob_) && owner()) {
        // An ability bonus of 0.2 makes the attack ratio 0.5 + 0.2 = 0.7; the other two ratios are
        // fixed.
        berserker_mode_start(berserker_mode_duration_,
                             RAGE_ATTACK_RATIO + ability_data_.berserker_mode_damage_add_ratio(),
                             RAGE_ATTACK_SPEED_RATIO, RAGE_DEFENCE_RATIO);
    }
    return true;
}

bool pet_morgan::berserker_mode_start(double in_duration, double in_buff_attack_add_ratio,
                                      double in_buff_attack_spped_add_ratio, double in_buff_defence_add_ratio) {
    if (!pet::pet::berserker_mode_start(in_duration, in_buff_attack_add_ratio, in_buff_attack_spped_add_ratio,
                                        in_buff_defence_add_ratio))
        return false;
    // The cast is unchecked and relies on init_model() making this very type.
    static_cast<unit_model_morgan&>(*model_).is_berserker_mode(true);
    did_berserker_mode_ = true;
    return true;
}

bool pet_morgan::berserker_mode_end(int in_id) {
    if (!pet::pet::berserker_mode_end(in_id)) return false;
    auto& look = static_cast<unit_model_morgan&>(*model_);
    // Must come before the idle call, because the model picks its raging stand while this flag is
    // set.
    look.is_berserker_mode(false);
    // Idle over the wind-up would lose the cast, which lands only at its end.
    if (!is_playing(look, {unit_enum::ANI_NAME_SKILL})) ani_idle();
    return true;
}

void pet_morgan::on_dispose() {
    did_berserker_mode_ = false;
    berserker_mode_prob_ = 0;
    pet::pet::on_dispose();
}

} // namespace packbound::obj
