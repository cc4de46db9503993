/*
 * Gives three monsters their own answer to a hit or an attack. The chest lets the common code take
 * the hit first and pays a reward only if that succeeds. The other two replace the common attack
 * with a search for targets and a fireball cast on what it finds. The anduriel also draws a random
 * skill, looks up its fixed effect and completes it with the skill's row and its own attack stat
 * before it casts.
 */
#include "game/obj/monster/ui/type/odd_fighters.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/logic/util/chance.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::obj {
namespace {

// Skill, duration, ratio and probability; no status and no damage over time.
constexpr skill_effect_data MELISA_ATTACK{skill_enum::INDEX_FIREBALL_MELISA, 0, 0.1, 1, -1, 0};
constexpr skill_effect_data ANDURIEL_ATTACK{skill_enum::INDEX_FIREBALL_ANDURIEL, 0, 1, 1, -1, 0};
/// The skills the anduriel draws from, in the order of its list.
const std::vector<int> ANDURIEL_SKILLS = {
    skill_enum::INDEX_CLOCKING,
    skill_enum::INDEX_SHIELD,
    skill_enum::INDEX_HEAL,
    skill_enum::INDEX_DRAGONS_CLAW,
    skill_enum::INDEX_SWORD_JUDGE_GABRIEL,
    skill_enum::INDEX_FIREBALL_RED,
    skill_enum::INDEX_THUNDER_QUEEN,
    skill_enum::INDEX_ATTACK_SPEED_UP,
    skill_enum::INDEX_SONATA,
};
/// What an empty draw gives.
constexpr int ANDURIEL_FALLBACK_SKILL = skill_enum::INDEX_FIREBALL_RED;
/// The duration, ratio and probability with which it casts each of them.
constexpr skill_effect_data ANDURIEL_SKILL_EFFECTS[] = {
    {skill_enum::INDEX_ATTACK_SPEED_UP, 7, 0.5, 1, -1, 0},
    {skill_enum::INDEX_SHIELD, 5, 1.5, 1, -1, 0},
    {skill_enum::INDEX_HEAL, 0, 0.3, 1, -1, 0},
    {skill_enum::INDEX_DRAGONS_CLAW, 0, 1.5, 1, -1, 0},
    {skill_enum::INDEX_SONATA, 5, 1.5, 0.5, -1, 0},
    {skill_enum::INDEX_CLOCKING, 5, 1.5, 1, -1, 0},
    {skill_enum::INDEX_FIREBALL_RED, 0, 1.5, 1, -1, 0},
    {skill_enum::INDEX_THUNDER_QUEEN, 0, 1.5, 1, -1, 0},
    {skill_enum::INDEX_SWORD_JUDGE_GABRIEL, 0, 1.5, 1, -1, 0},
};

// The pointer leads into the constant table, so it stays valid. A skill added to the draw list
// needs an entry there too, or its draw ends in null and no cast.
const skill_effect_data* anduriel_effect_of(int in_skill_index) {
    for (const skill_effect_data& effect : ANDURIEL_SKILL_EFFECTS)
        if (effect.index() == in_skill_index) return &effect;
    return nullptr;
}

} // namespace

bool monster_chest::hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio,
                         int in_skill_index, int in_dps_buff_type, bool in_is_enable_reflect) {
    // A hit that the common code refuses drops nothing.
    if (!monster::monster::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index,
                                in_dps_buff_type, in_is_enable_reflect))
        return false;
    // The size of the hit plays no part: one of 1 damage and one of 500 make the same call.
    game_etc_manager::getInstance().make_reward(center_x(), center_y(), is_boss(), false, index());
    return true;
}

// Its chosen target plays no part: the fireball finds its own.
bool monster_melisa::attack_internal(bool in_need_remove_target, int) {
    if (in_need_remove_target) attack_target_reset();
    const unit_vec targets = util_skill::getInstance().find_target(MELISA_ATTACK.index(), this);
    // With no target it reports false and casts nothing, though the attack target may already have
    // been reset.
    return !targets.empty() && use_skill_using_target(MELISA_ATTACK.index(), targets, false, MELISA_ATTACK);
}

// The monster draws from its own copy of the list, so emptying that on disposal leaves the shared
// one whole for the others.
monster_anduriel::monster_anduriel(int in_id, int in_level, int in_type, monster_list* in_owner)
    : monster(in_id, monster_enum::INDEX_ANDURIEL, in_level, in_type, in_owner), skill_vec_(ANDURIEL_SKILLS) {}

// As the melisa's, with a fireball of its own.
bool monster_anduriel::attack_internal(bool in_need_remove_target, int) {
    if (in_need_remove_target) attack_target_reset();
    const unit_vec targets = util_skill::getInstance().find_target(ANDURIEL_ATTACK.index(), this);
    return !targets.empty() && use_skill_using_target(ANDURIEL_ATTACK.index(), targets, false, ANDURIEL_ATTACK);
}

void monster_anduriel::on_dispose() {
    skill_vec_.clear();
    monster::monster::on_dispose();
}

bool monster_anduriel::use_skill() {
    if (is_dead()) return false;
    // The list is empty once the monster is disposed of, and the fallback keeps a late call from
    // drawing out of nothing.
    const int drawn_index = skill_vec_.empty() ? ANDURIEL_FALLBACK_SKILL : chance::any_of(skill_vec_);
    const skill_data* skill = skill_row(drawn_index);
    const skill_effect_data* drawn = anduriel_effect_of(drawn_index);
    if (!skill || !drawn) return false;
    // The table's last two values, -1 and 0, give way to the buff of the skill's row and the
    // current attack. With an attack of 200, a drawn heal is cast with duration 0, ratio 0.3,
    // probability 1, the row's buff and 200.
    const skill_effect_data effect{drawn_index,          drawn->duration(),   drawn->ratio(),
                                   drawn->probability(), skill->buff_index(), static_cast<double>(stat_.attack())};
    // Unlike the fireball attacks, this passes on even an empty target list and leaves the result
    // to the cast.
    return use_skill_using_target(effect.index(), util_skill::getInstance().find_target(effect.index(), this), true,
                                  effect);
}

} // namespace packbound::obj
