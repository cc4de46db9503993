#include "game/obj/skill_obj/skill_obj_manager.h"

#include <algorithm>

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/util/util_hurt.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::obj {
namespace {

using namespace ability_enum;

constexpr double DUEL_SKILL_RATIO_FACTOR = 0.5;

void show_use_notice(const unit& in_caster, int in_skill_index) {
    const skill_data* skill = util_skill::get_skill(in_skill_index);
    const std::string name = skill ? skill->name() : "";
    if (name.empty() || name == "-") return;
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_USE_SKILL_NOTICE, in_caster.name(),
                                                        util_lang::str_name_sub_type2(in_caster.data().name_sub_type()),
                                                        name, util_lang::str_name_sub_type3(skill->name_sub_type())));
}

/// What dark arron adds to every skill of a hero in the blood set.
double get_blood_set_bonus() {
    const pet* dark_arron = battlefield::is_duel() ? nullptr : battlefield::get_pet(pet_enum::INDEX_DARK_ARRON);
    if (!dark_arron || !outfit::wears_whole_set(logic::equipment::equipment_enum::SET_INDEX_BLOOD)) return 0;
    return dark_arron->ability_data().number(TYPE_SKILL_THUNDER_BLACK_DAMAGE_ADD_WHEN_BLOOD_4SET);
}

/// The hero casts with the skill's values, everyone else with their own; as they stand when the skill lands.
optional_effect make_skill_effect_data(const skill_obj_data& in_cast, const skill_data& in_skill) {
    if (in_cast.effect) return in_cast.effect;
    if (!in_cast.from || in_cast.from->disposed()) return std::nullopt;
    const unit& caster = *in_cast.from;
    const unit_stat& stat = caster.stat();
    if (caster.unit_type() == unit_enum::UNIT_TYPE_HERO) {
        return {{static_cast<int>(in_skill.index()), static_cast<double>(in_skill.duration()),
                 in_skill.ratio() + get_blood_set_bonus(), in_skill.probability(), in_skill.buff_index(),
                 stat.attack() * in_skill.ratio()}};
    }
    double duration = stat.skill_duration;
    if (stat.skill_index == skill_enum::INDEX_SHIELD)
        duration += caster.ability_data().number(TYPE_SKILL_SHIELD_DURATION_ADD);
    return {{stat.skill_index, duration, caster.skill_ratio(), stat.skill_probability, in_skill.buff_index(),
             stat.attack() * stat.skill_ratio}};
}

bool strike(unit* in_caster, unit& in_target, const skill_effect_data& in_effect, bool in_is_enable_reflect) {
    const skill_data* skill = util_skill::get_skill(in_effect.index());
    if (!in_caster || in_caster->disposed() || !skill) return false;

    double ratio = in_effect.ratio() + in_caster->ability_data().number(TYPE_ATTACK_SKILL_DAMAGE_ADD);
    if (skill->attribute() == skill_enum::ATTRIBUTE_FIREBALL)
        ratio -= in_target.ability_data().number(TYPE_FIREBALL_TYPE_SKILL_DAMAGE_REDUCE);
    if (battlefield::is_duel()) ratio *= DUEL_SKILL_RATIO_FACTOR;

    const bool is_fixed = in_effect.damage() >= 1;
    in_target.hurt(in_caster, is_fixed ? in_effect.damage() : util_hurt::calc_random_damage(in_caster->stat().attack()),
                   is_fixed ? unit_enum::DAMAGE_TYPE_SKILL_DIRECT : unit_enum::DAMAGE_TYPE_SKILL, ratio,
                   in_effect.index(), -1, in_is_enable_reflect);
    return true;
}

double berserker_all_prob_get(const unit* in_caster, const unit& in_target, double in_probability) {
    if (!in_caster) return 0;
    const unit_ability_data& abilities = in_caster->ability_data();
    const bool is_favoured_hero = in_target.unit_type() == unit_enum::UNIT_TYPE_HERO &&
                                  abilities.number(TYPE_HERO_BERSERKER_100_PERCENT_WHEN_LENE_SKILL) > 0;
    if (&in_target == in_caster || is_favoured_hero) return 1;
    return in_probability + abilities.number(TYPE_BERSERKER_PROB_ADD_WHEN_LENE_SKILL);
}

// The stunning blizzard alone both hurts and leaves a status.
bool does_damage(const skill_data& in_skill) {
    return in_skill.type() == skill_enum::TYPE_ATTACK || in_skill.index() == skill_enum::INDEX_BLIZZARD_STUN;
}
bool gives_status(const skill_data& in_skill) {
    return in_skill.type() == skill_enum::TYPE_SUB || in_skill.index() == skill_enum::INDEX_BLIZZARD_STUN;
}

} // namespace

bool skill_obj_manager::make_skill(int in_skill_index, unit* in_from, const unit_vec& in_targets, bool in_need_notice,
                                   const optional_effect& in_effect) {
    skill_obj_data cast{in_skill_index, in_effect, in_from, {in_targets.begin(), in_targets.end()}};
    std::erase_if(cast.target_vec, [](const unit* in_target) { return !in_target; });
    if (!in_from || in_skill_index < 0 || cast.target_vec.empty()) return false;
    dispatch_event(EVENT_MAKE_SKILL, cast);
    if (in_need_notice) show_use_notice(*in_from, in_skill_index);
    return true;
}

bool skill_obj_manager::do_effect(const skill_obj_data& in_cast, bool in_is_enable_reflect) {
    const skill_data* skill = util_skill::get_skill(in_cast.skill_index);
    const optional_effect effect = skill ? make_skill_effect_data(in_cast, *skill) : std::nullopt;
    if (!effect) return false;
    if (does_damage(*skill)) {
        for (unit* target : in_cast.target_vec) strike(in_cast.from, *target, *effect, in_is_enable_reflect);
    }
    if (!gives_status(*skill)) return does_damage(*skill);
    for (unit* target : in_cast.target_vec) {
        skill_effect_data status = *effect;
        if (status.index() == skill_enum::INDEX_BERSERKER_ALL)
            status.set_probability(berserker_all_prob_get(in_cast.from, *target, status.probability()));
        target->do_skill_effect(status);
    }
    return true;
}

bool skill_obj_manager::do_effect_each(const skill_obj_data& in_cast, unit* in_target, bool in_is_enable_reflect) {
    const skill_data* skill = util_skill::get_skill(in_cast.skill_index);
    const optional_effect effect = skill && in_target ? make_skill_effect_data(in_cast, *skill) : std::nullopt;
    if (!effect) return false;
    const bool did_strike = does_damage(*skill) && strike(in_cast.from, *in_target, *effect, in_is_enable_reflect);
    const bool did_take_hold = gives_status(*skill) && in_target->do_skill_effect(*effect);
    return did_strike || did_take_hold;
}

} // namespace packbound::obj
