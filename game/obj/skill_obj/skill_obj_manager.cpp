/*
 * Announces casts and later carries out their effects. make_skill only checks a cast and sends it
 * out as an event; do_effect, or do_effect_each for a single target, is called when it lands. Both
 * look up the skill's row, settle the effect values, either those given with the cast or new ones
 * from the caster, and then hurt the targets or pass them a status according to the skill's type.
 * A missing row or missing values end the call with false.
 */
#include "game/obj/skill_obj/skill_obj_manager.h"

#include <algorithm>

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/util/util_hurt.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::obj {
namespace {

constexpr double DUEL_SKILL_RATIO_FACTOR = 0.5;

void show_use_notice(const unit::unit& in_caster, int in_skill_index) {
    const skill_data* skill = skill_row(in_skill_index);
    // A missing row gives an empty name and so returns on the next line, before the row is used
    // again below.
    const std::string name = skill ? skill->name() : "";
    if (name.empty() || name == "-") return;
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_USE_SKILL_NOTICE, in_caster.name(),
                                                        util_lang::str_name_sub_type2(in_caster.data().name_sub_type()),
                                                        name, util_lang::str_name_sub_type3(skill->name_sub_type())));
}

/// What dark arron adds to every skill of a hero in the blood set.
double thunder_black_attack_damage_add_when_blood_4set() {
    // In a duel the pet is not even looked up and the bonus is 0; otherwise it takes both the pet
    // and the whole set.
    const pet::pet* dark_arron = battlefield::is_duel() ? nullptr : battlefield::get_pet(pet_enum::INDEX_DARK_ARRON);
    if (!dark_arron || !outfit::wears_whole_set(logic::equipment::equipment_enum::SET_INDEX_BLOOD)) return 0;
    return dark_arron->ability_data().skill_thunder_black_damage_add_when_blood_4set();
}

/// The hero casts with the skill's values, everyone else with their own; as they stand when the skill lands. Those
/// the caster gave are used as they are, and shared.
skill_effect_data* make_skill_effect_data(const skill_obj_data& in_cast, const skill_data& in_skill,
                                          optional_effect& out_made) {
    // This points to the record kept with the cast, so a change made to it through this pointer
    // stays there.
    if (skill_effect_data* given = in_cast.skill_effect_data()) return given;
    // A disposed fighter has given up its stats.
    if (!in_cast.from() || in_cast.from()->disposed()) return nullptr;
    const unit::unit& caster = *in_cast.from();
    const unit_stat& stat = caster.stat();
    // For a hero the pet's bonus raises the ratio but not the damage: with attack 200, skill ratio
    // 1.5 and a bonus of 0.2, the effect carries a ratio of 1.7 and a damage of 200 * 1.5 = 300.
    if (caster.unit_type() == unit_enum::UNIT_TYPE_HERO) {
        out_made = skill_effect_data{static_cast<int>(in_skill.index()),
                                     static_cast<double>(in_skill.duration()),
                                     in_skill.ratio() + thunder_black_attack_damage_add_when_blood_4set(),
                                     in_skill.probability(),
                                     in_skill.buff_index(),
                                     stat.attack() * in_skill.ratio()};
        return &*out_made;
    }
    // Here the index, duration, chance and damage come from the caster's stats, and only the buff
    // from the cast skill's row. The shield's extra time therefore depends on the caster's own
    // skill, and attack_one will look up the row of that same index.
    double duration = stat.skill_duration;
    if (stat.skill_index == skill_enum::INDEX_SHIELD)
        duration += caster.ability_data().skill_shield_duration_add_time();
    out_made = skill_effect_data{stat.skill_index,      duration,
                                 caster.skill_ratio(),  stat.skill_probability,
                                 in_skill.buff_index(), stat.attack() * stat.skill_ratio};
    // Points into the caller's variable, so it may be used only as long as that lives.
    return &*out_made;
}

bool attack_one(unit::unit* in_caster, unit::unit& in_target, const skill_effect_data& in_effect,
                bool in_is_enable_reflect) {
    // A disposed caster has no stats to read, so its attack comes to nothing.
    if (!in_caster || in_caster->disposed()) return false;
    // A damage of 1 or more is used as it stands and marked as direct; with 0, a random amount is
    // drawn from the caster's attack and the damage type differs.
    const bool is_fixed = in_effect.damage() >= 1;
    const int damage =
        is_fixed ? in_effect.damage() : util_hurt::getInstance().calc_random_damage(in_caster->stat().attack());
    // Bonuses are added to the ratio, not multiplied. An effect of 1.5 with a caster bonus of 0.2
    // gives 1.7; a fireball against a reduction of 0.3 leaves 1.4, and a duel halves that to 0.7.
    // Halving comes last, so it covers the bonus and the reduction as well.
    double ratio = in_effect.ratio() + in_caster->ability_data().attack_skill_damage_add_ratio();

    const skill_data* skill = skill_row(in_effect.index());
    if (!skill) return false;
    if (skill->attribute() == skill_enum::ATTRIBUTE_FIREBALL)
        ratio -= in_target.ability_data().fireball_type_skill_damage_reduce();
    if (battlefield::is_duel()) ratio *= DUEL_SKILL_RATIO_FACTOR;

    in_target.hurt(in_caster, damage, is_fixed ? unit_enum::DAMAGE_TYPE_SKILL_DIRECT : unit_enum::DAMAGE_TYPE_SKILL,
                   ratio, in_effect.index(), -1, in_is_enable_reflect);
    return true;
}

bool attack_all(const skill_obj_data& in_cast, const skill_effect_data& in_effect, bool in_is_enable_reflect) {
    if (in_cast.target_vec().empty()) return false;
    // Null targets are passed over and single results dropped: true means that there was a list to
    // go through, not that someone was hurt.
    for (unit::unit* target : in_cast.target_vec())
        if (target) attack_one(in_cast.from(), *target, in_effect, in_is_enable_reflect);
    return true;
}

double berserker_all_prob_get(const unit::unit* in_caster, const unit::unit& in_target, double in_probability) {
    if (!in_caster) return 0;
    // The order of the cases matters: the caster itself is certain, then a hero if the caster has
    // the ability for it, and only the rest get the sum, such as 0.3 + 0.1 = 0.4.
    if (&in_target == in_caster) return 1;
    const unit_ability_data& abilities = in_caster->ability_data();
    if (in_target.unit_type() == unit_enum::UNIT_TYPE_HERO &&
        abilities.hero_berserker_100_percent_when_lene_skill() > 0)
        return 1;
    return in_probability + abilities.berserker_prob_add_when_lene_skill();
}

/// The rage for all sets each target's chance on the effect itself, which keeps the last one's afterwards.
bool sub_all(const skill_obj_data& in_cast, skill_effect_data& in_effect) {
    if (in_cast.target_vec().empty()) return false;
    // Saved before the loop, which overwrites it. If the caster comes first and gets 1, the next
    // target is still reckoned from the starting 0.3, not from 1.
    const double starting_probability = in_effect.probability();
    for (unit::unit* target : in_cast.target_vec()) {
        if (!target) continue;
        if (in_effect.index() == skill_enum::INDEX_BERSERKER_ALL)
            in_effect.probability(berserker_all_prob_get(in_cast.from(), *target, starting_probability));
        target->do_skill_effect(in_effect);
    }
    return true;
}

} // namespace

bool skill_obj_manager::make_skill(int in_skill_index, unit::unit* in_from, const unit_vec& in_target_vec,
                                   bool in_need_notice, const optional_effect& in_skill_effect_data) {
    // Without a caster, a valid index and at least one entry in the list, nothing is sent. True
    // means that the cast was announced; its effect comes later, through do_effect.
    if (!in_from || in_skill_index < 0 || in_target_vec.empty()) return false;
    dispatch_event(EVENT_MAKE_SKILL, skill_obj_data{in_skill_index, in_skill_effect_data, in_from, in_target_vec});
    if (in_need_notice) show_use_notice(*in_from, in_skill_index);
    return true;
}

bool skill_obj_manager::do_effect(const skill_obj_data& in_skill_obj_data, bool in_is_enable_reflect) {
    const skill_data* skill = skill_row(in_skill_obj_data.skill_index());
    if (!skill) return false;
    // Must stay in this scope, since the effect pointer may lead into it until the targets are
    // done.
    optional_effect made;
    skill_effect_data* effect = make_skill_effect_data(in_skill_obj_data, *skill, made);
    // Null when the cast brought no values of its own and its caster is gone or disposed by now.
    if (!effect) return false;
    // The stunning blizzard alone both hurts and leaves a status.
    if (skill->index() == skill_enum::INDEX_BLIZZARD_STUN) {
        // The damage goes first, then the status, to the same targets; the answer is true whatever
        // the two report.
        attack_all(in_skill_obj_data, *effect, in_is_enable_reflect);
        sub_all(in_skill_obj_data, *effect);
        return true;
    }
    switch (skill->type()) {
    case skill_enum::TYPE_ATTACK: return attack_all(in_skill_obj_data, *effect, in_is_enable_reflect);
    case skill_enum::TYPE_SUB: return sub_all(in_skill_obj_data, *effect);
    default: return false;
    }
}

bool skill_obj_manager::do_effect_each(const skill_obj_data& in_skill_obj_data, unit::unit* in_target,
                                       bool in_is_enable_reflect) {
    // Takes the same steps as do_effect for one target, which need not be in the cast's own list.
    if (!in_target) return false;
    const skill_data* skill = skill_row(in_skill_obj_data.skill_index());
    if (!skill) return false;
    optional_effect made;
    const skill_effect_data* effect = make_skill_effect_data(in_skill_obj_data, *skill, made);
    if (!effect) return false;
    if (skill->index() == skill_enum::INDEX_BLIZZARD_STUN) {
        attack_one(in_skill_obj_data.from(), *in_target, *effect, in_is_enable_reflect);
        // The status goes straight to the target with the chance the effect already carries; the
        // rage's reckoning for each target belongs to sub_all and is not run on this path.
        in_target->do_skill_effect(*effect);
        return true;
    }
    switch (skill->type()) {
    case skill_enum::TYPE_ATTACK:
        return attack_one(in_skill_obj_data.from(), *in_target, *effect, in_is_enable_reflect);
    case skill_enum::TYPE_SUB: return in_target->do_skill_effect(*effect);
    default: return false;
    }
}

} // namespace packbound::obj
