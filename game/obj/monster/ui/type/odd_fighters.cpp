#include "game/obj/monster/ui/type/odd_fighters.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/logic/util/chance.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::obj {
namespace {

// Skill, duration, ratio and probability.
constexpr skill_effect_data MELISA_ATTACK{skill_enum::INDEX_FIREBALL_MELISA, 0, 0.1, 1};
constexpr skill_effect_data ANDURIEL_ATTACK{skill_enum::INDEX_FIREBALL_ANDURIEL, 0, 1, 1};
const std::vector<skill_effect_data> ANDURIEL_SKILLS = {
    {skill_enum::INDEX_CLOCKING, 5, 1.5, 1},
    {skill_enum::INDEX_SHIELD, 5, 1.5, 1},
    {skill_enum::INDEX_HEAL, 0, 0.3, 1},
    {skill_enum::INDEX_DRAGONS_CLAW, 0, 1.5, 1},
    {skill_enum::INDEX_SWORD_JUDGE_GABRIEL, 0, 1.5, 1},
    {skill_enum::INDEX_FIREBALL_RED, 0, 1.5, 1},
    {skill_enum::INDEX_THUNDER_QUEEN, 0, 1.5, 1},
    {skill_enum::INDEX_ATTACK_SPEED_UP, 7, 0.5, 1},
    {skill_enum::INDEX_SONATA, 5, 1.5, 0.5},
};
/// What an empty draw gives.
constexpr skill_effect_data ANDURIEL_FALLBACK_SKILL{skill_enum::INDEX_FIREBALL_RED, 0, 1.5, 1};

} // namespace

bool monster_chest::hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio,
                         int in_skill_index, int in_dps_buff_type, bool in_is_enable_reflect) {
    if (!monster::monster::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index,
                                in_dps_buff_type, in_is_enable_reflect))
        return false;
    game_etc_manager::getInstance().make_reward(center_x(), center_y(), is_boss(), false, index());
    return true;
}

skill_effect_data monster_melisa::attack_effect() const { return MELISA_ATTACK; }

bool monster_fireball_caster::attack_internal(bool in_need_remove_target, int) {
    if (in_need_remove_target) attack_target_reset();
    const skill_effect_data effect = attack_effect();
    const unit_vec targets = util_skill::find_target(effect.index(), this);
    return !targets.empty() && use_skill_using_target(effect.index(), targets, false, effect);
}

monster_anduriel::monster_anduriel(const monster_args& in_args)
    : monster_fireball_caster(in_args, monster_enum::INDEX_ANDURIEL), skill_vec_(ANDURIEL_SKILLS) {}

skill_effect_data monster_anduriel::attack_effect() const { return ANDURIEL_ATTACK; }

void monster_anduriel::on_dispose() {
    skill_vec_.clear();
    monster_fireball_caster::on_dispose();
}

bool monster_anduriel::use_skill() {
    if (is_dead()) return false;
    const skill_effect_data drawn = skill_vec_.empty() ? ANDURIEL_FALLBACK_SKILL : chance::any_of(skill_vec_);
    const skill_data* skill = util_skill::get_skill(drawn.index());
    if (!skill) return false;
    const skill_effect_data effect{drawn.index(),       drawn.duration(),    drawn.ratio(),
                                   drawn.probability(), skill->buff_index(), static_cast<double>(stat_.attack()),
                                   drawn.damage()};
    return use_skill_using_target(effect.index(), util_skill::find_target(effect.index(), this), true, effect);
}

} // namespace packbound::obj
