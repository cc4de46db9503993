/*
 * Maps effect types to skeleton names, and a hit's damage type to the effect that marks it.
 */
#include "game/stages/game/effect/effect_enum.h"

#include "game/logic/skill/skill_enum.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {
namespace {

int get_skill_effect_type(int in_skill_index) {
    switch (in_skill_index) {
    case logic::skill::skill_enum::INDEX_PINK_FLARE_SKELETON_KING: return effect_enum::TYPE_PINK_FLARE;
    case logic::skill::skill_enum::INDEX_FIREBALL_A_UNIT: return effect_enum::TYPE_BOMB;
    case logic::skill::skill_enum::INDEX_FIREBALL_BERSERKER: return effect_enum::TYPE_BOMB_BERSERKER;
    // A skill not listed here is marked like a TYPE_ATTACK1 hit.
    default: return effect_enum::TYPE_ATTACK1;
    }
}

} // namespace

const char* effect_enum::get_armature_name(unsigned in_type) {
    switch (in_type) {
    case TYPE_ATTACK1: return "effect_attack1";
    case TYPE_ATTACK2: return "effect_attack2";
    case TYPE_CRITICAL: return "effect_critical";
    // The three bombs share one skeleton, so a caller has to size them by type, not by this name.
    case TYPE_BOMB:
    case TYPE_BOMB_SMALL:
    case TYPE_BOMB_BIG: return "effect_bomb";
    case TYPE_ATTACK_GUN: return "effect_attack_gun";
    case TYPE_LEVEL_UP: return "effect_levelup";
    case TYPE_ATTACK_AKADI: return "effect_attack_akadi";
    case TYPE_BOMB_BERSERKER: return "effect_bomb_berserker";
    case TYPE_BLOOD_SUCKING: return "effect_blood_sucking";
    default: return "";
    }
}

// The skill index counts only for DAMAGE_TYPE_SKILL, and in_default_type only for damage types
// without a case, so a skill hit never falls back to in_default_type.
int effect_enum::get_hurt_effect_type(int in_damage_type, int in_skill_index, int in_default_type) {
    switch (in_damage_type) {
    case unit_enum::DAMAGE_TYPE_SKILL: return get_skill_effect_type(in_skill_index);
    case unit_enum::DAMAGE_TYPE_BOMB: return TYPE_BOMB;
    case unit_enum::DAMAGE_TYPE_ATTACK_GUN: return TYPE_ATTACK_GUN;
    case unit_enum::DAMAGE_TYPE_ATTACK_AKADI: return TYPE_ATTACK_AKADI;
    case unit_enum::DAMAGE_TYPE_BOMB_SMALL: return TYPE_BOMB_SMALL;
    case unit_enum::DAMAGE_TYPE_BOMB_BIG: return TYPE_BOMB_BIG;
    default: return in_default_type;
    }
}

} // namespace packbound::obj
