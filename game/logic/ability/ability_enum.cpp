/*
 * Maps ability ids onto the ids of other systems, namely skills, cooltimes and stats, and tells
 * whether an ability's ratio is a percentage. Each function is a plain switch without state, so
 * calls need no order. The three converters answer -1 for an id outside their own list, and a
 * caller has to test for it before using the result as an id. The lists overlap: an ability with a
 * skill index here also has a cooltime type.
 */
#include "game/logic/ability/ability_enum.h"

#include "game/logic/skill/skill_enum.h"
#include "game/obj/unit/cooltime/cooltime_enum.h"
#include "game/obj/unit/stat/stat_enum.h"

namespace packbound::logic::ability {

namespace cooltime_enum = obj::cooltime_enum;
using skill_enum = skill::skill_enum;
namespace stat_enum = obj::stat_enum;

// Both dragon's claw abilities give INDEX_DRAGONS_CLAW, so the result can't be turned back into
// one ability. TYPE_SKILL_HEAL_WOOD has a cooltime type but no case here, so it gives -1.
int ability_enum::convert_to_skill_index(int in_index) {
    switch (in_index) {
    case TYPE_SKILL_DRAGONS_CLAW_ALL: return skill_enum::INDEX_DRAGONS_CLAW;
    case TYPE_SKILL_SWORD_JUDGE_ALL: return skill_enum::INDEX_SWORD_JUDGE;
    case TYPE_SKILL_BLEEDING: return skill_enum::INDEX_BLEEDING;
    case TYPE_SKILL_SONATA: return skill_enum::INDEX_SONATA;
    case TYPE_SKILL_DRAGONS_CLAW: return skill_enum::INDEX_DRAGONS_CLAW;
    case TYPE_SKILL_DRAGON_FIRE_VARID: return skill_enum::INDEX_DRAGON_FIRE_VARID;
    case TYPE_SKILL_TIME_SLOW: return skill_enum::INDEX_TIME_SLOW;
    case TYPE_SKILL_TIME_STOP_ALL: return skill_enum::INDEX_TIME_STOP_ALL;
    case TYPE_SKILL_FIREBALL: return skill_enum::INDEX_FIREBALL;
    case TYPE_SKILL_PINK_FLARE: return skill_enum::INDEX_PINK_FLARE;
    case TYPE_SKILL_BUBBLE_PRISON: return skill_enum::INDEX_BUBBLE_PRISON;
    case TYPE_SKILL_ATTACK_SPEED_UP_ALL: return skill_enum::INDEX_ATTACK_SPEED_UP;
    default: return -1;
    }
}

// Unlike the skill index, this names a separate type for each of the two dragon's claw abilities.
// Appearances and berserker modes are listed too, though they have no skill index. A new ability
// that waits between uses needs a case here, or it gets -1.
int ability_enum::convert_to_cooltime_type(int in_index) {
    switch (in_index) {
    case TYPE_SKILL_DRAGONS_CLAW_ALL: return cooltime_enum::TYPE_ABILITY_SKILL_DRAGONS_CLAW_ALL;
    case TYPE_SKILL_SWORD_JUDGE_ALL: return cooltime_enum::TYPE_ABILITY_SKILL_SWORD_JUDGE_ALL;
    case TYPE_BERSERKER_MODE: return cooltime_enum::TYPE_ABILITY_BERSERKER_MODE;
    case TYPE_MARTIN_MINI_APPEAR: return cooltime_enum::TYPE_MARTIN_MINI_APPEAR;
    case TYPE_SKILL_HEAL_WOOD: return cooltime_enum::TYPE_ABILITY_SKILL_HEAL_WOOD;
    case TYPE_SKILL_BLEEDING: return cooltime_enum::TYPE_ABILITY_SKILL_BLEEDING;
    case TYPE_SKILL_SONATA: return cooltime_enum::TYPE_ABILITY_SKILL_SONATA;
    case TYPE_SKILL_DRAGONS_CLAW: return cooltime_enum::TYPE_ABILITY_SKILL_DRAGONS_CLAW;
    case TYPE_MARTIN_APPEAR: return cooltime_enum::TYPE_MARTIN_APPEAR;
    case TYPE_HEAL_SELF_COOLTIME: return cooltime_enum::TYPE_ABILITY_HEAL_SELF_COOLTIME;
    case TYPE_SKILL_DRAGON_FIRE_VARID: return cooltime_enum::TYPE_ABILITY_SKILL_DRAGON_FIRE_VARID;
    case TYPE_SKILL_TIME_SLOW: return cooltime_enum::TYPE_ABILITY_SKILL_TIME_SLOW;
    case TYPE_SKELETON_APPEAR: return cooltime_enum::TYPE_SKELETON_APPEAR;
    case TYPE_VARID_GHOST_APPEAR: return cooltime_enum::TYPE_VARID_GHOST_APPEAR;
    case TYPE_SKILL_TIME_STOP_ALL: return cooltime_enum::TYPE_ABILITY_SKILL_TIME_STOP_ALL;
    case TYPE_SKILL_FIREBALL: return cooltime_enum::TYPE_ABILITY_SKILL_FIREBALL;
    case TYPE_SKILL_PINK_FLARE: return cooltime_enum::TYPE_ABILITY_SKILL_PINK_PLARE;
    case TYPE_SKELETON_BERSERKER_MODE: return cooltime_enum::TYPE_ABILITY_SKELETON_BERSERKER_MODE;
    case TYPE_BOMB_APPEAR: return cooltime_enum::TYPE_ABILITY_BOMB_APPEAR;
    case TYPE_JUDICE_APPEAR: return cooltime_enum::TYPE_JUDICE_APPEAR;
    case TYPE_HEAL_SELF_COOLTIME2: return cooltime_enum::TYPE_ABILITY_HEAL_SELF_COOLTIME2;
    case TYPE_ELLY_BERSERKER_MODE: return cooltime_enum::TYPE_ABILITY_ELLY_BERSERKER_MODE;
    case TYPE_SKILL_BUBBLE_PRISON: return cooltime_enum::TYPE_ABILITY_SKILL_BUBBLE_PRISON;
    case TYPE_SKILL_ATTACK_SPEED_UP_ALL: return cooltime_enum::TYPE_ABILITY_SKILL_ATTACK_SPEED_UP_ALL;
    default: return -1;
    }
}

// Both defence abilities give the same stat, so the result doesn't show that
// TYPE_DEF_SHORT_RANGE_ADD was the one asked for; a caller that treats it differently has to look
// at the ability id.
int ability_enum::convert_to_stat_index(int in_index) {
    switch (in_index) {
    case TYPE_DEF_ADD: return stat_enum::INDEX_DEFENCE;
    case TYPE_DEF_SHORT_RANGE_ADD: return stat_enum::INDEX_DEFENCE;
    case TYPE_DODGE_RATIO_ADD: return stat_enum::INDEX_DODGE_RATIO;
    case TYPE_UNDERTAKER_PASSIVE: return stat_enum::INDEX_MP;
    case TYPE_ATTACK_SPEED_ADD: return stat_enum::INDEX_ATTACK_SPEED;
    default: return -1;
    }
}

// The list names the exceptions, so a new id counts as a percentage until it is added here.
// ability_manager multiplies by 100 when this is true: a ratio of 0.2 is shown as 20, while a 2
// for TYPE_SLIME_RED_COUNT_ADD stays 2.
bool ability_enum::is_percent_ratio(int in_index) {
    switch (in_index) {
    case TYPE_BERSERKER_MODE_DURATION_ADD:
    case TYPE_SKILL_SHIELD_DURATION_ADD:
    case TYPE_UNDERTAKER_PASSIVE:
    case TYPE_DUNGEON_FREE_ADD:
    case TYPE_SKILL_COOLTIME_REDUCE_SEC_ALL:
    case TYPE_REVIVAL_TIME_REDUCE_TIME:
    case TYPE_MUMU_SKILL_COUNT_ADD:
    case TYPE_SKILL_REFLECT_100_PERCENT:
    case TYPE_SKILL_REFLECT_50_PERCENT:
    case TYPE_SKELETON_ARCHER_COUNT_ADD:
    case TYPE_SLIME_RED_COUNT_ADD:
    case TYPE_SKILL_COOLTIME_REDUCE_SEC:
    case TYPE_BOMB_APPEAR:
    case TYPE_SKILL_SONATA_DURATION_ADD_AT_BOSS:
    case TYPE_HERO_UNBEATABLE_AFTER_REVIVAL:
    case TYPE_UNBEATABLE_AFTER_REVIVAL: return false;
    default: return true;
    }
}

} // namespace packbound::logic::ability
