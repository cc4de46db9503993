/*
 * Numbers the timer types that cooltime stores and compares, and declares the two conversions
 * between them and the statuses in buff_enum. The values are distinct and not negative, as
 * cooltime::add_item requires. That leaves -1 free to mean all types in cooltime::update and no
 * type in the conversion from a status.
 */
#pragma once

#include "game/obj/buff/buff_enum.h"

/// The kinds of timer that a fighter runs, and which of them time a status.
namespace packbound::obj::cooltime_enum {
inline constexpr int TYPE_ATTACK = 0;
inline constexpr int TYPE_SKILL = 1;
inline constexpr int TYPE_STAT_ATTACK_CHANGE = 2;
inline constexpr int TYPE_STAT_ATTACK_SPEED_CHANGE = 3;
inline constexpr int TYPE_STAT_DEFENCE_CHANGE = 4;
inline constexpr int TYPE_STAT_CRITICAL_CHANGE = 5;
// Has no row in the status table, so it converts to TYPE_NONE; TYPE_CLOCKING is the one that
// stands for a status.
inline constexpr int TYPE_INVISIBLE = 6;
// The numbering skips 7, so code that walks the range must not expect a type for each value.
inline constexpr int TYPE_MOVE_TO_START_POINT = 8;
inline constexpr int TYPE_POISON = 9;
inline constexpr int TYPE_REVIVAL = 10;
inline constexpr int TYPE_MP_AUTO_ADD = 11;
inline constexpr int TYPE_SONATA = 12;
inline constexpr int TYPE_SHOCK = 13;
inline constexpr int TYPE_SHIELD = 14;
inline constexpr int TYPE_ATTACK_SPEED_UP = 15;
inline constexpr int TYPE_ATTACK_UP = 16;
inline constexpr int TYPE_CRITICAL_RATIO_UP = 17;
inline constexpr int TYPE_DEFENCE_UP = 18;
inline constexpr int TYPE_CLOCKING = 19;
inline constexpr int TYPE_SOUND = 20;
inline constexpr int TYPE_ABILITY_SKILL_DRAGONS_CLAW_ALL = 21;
inline constexpr int TYPE_ABILITY_SKILL_SWORD_JUDGE_ALL = 22;
// This type and the next are easily confused: only TYPE_BERSERKER_MODE converts to a status,
// buff_enum::TYPE_BERSERKER, while this one gives TYPE_NONE.
inline constexpr int TYPE_ABILITY_BERSERKER_MODE = 23;
inline constexpr int TYPE_BERSERKER_MODE = 24;
inline constexpr int TYPE_MARTIN_MINI_APPEAR = 25;
inline constexpr int TYPE_BLEEDING = 26;
inline constexpr int TYPE_ABILITY_SKILL_MARTIN_MINI = 27;
inline constexpr int TYPE_ABILITY_SKILL_SONATA = 28;
inline constexpr int TYPE_ABILITY_SKILL_BLEEDING = 29;
inline constexpr int TYPE_ABILITY_SKILL_HEAL_WOOD = 30;
inline constexpr int TYPE_ABILITY_SKILL_DRAGONS_CLAW = 31;
inline constexpr int TYPE_MARTIN_APPEAR = 32;
inline constexpr int TYPE_ABILITY_HEAL_SELF_COOLTIME = 33;
inline constexpr int TYPE_ABILITY_SKILL_DRAGON_FIRE_VARID = 34;
inline constexpr int TYPE_TIME_STOP = 35;
inline constexpr int TYPE_TIME_SLOW = 36;
inline constexpr int TYPE_ABILITY_SKILL_TIME_SLOW = 37;
inline constexpr int TYPE_SKELETON_APPEAR = 38;
inline constexpr int TYPE_VARID_GHOST_APPEAR = 39;
inline constexpr int TYPE_ABILITY_SKILL_TIME_STOP_ALL = 40;
inline constexpr int TYPE_ATTACK_SPEED_DOWN = 41;
inline constexpr int TYPE_ABILITY_SKILL_FIREBALL = 42;
// Spelled PLARE here, whereas the ability's constant in ability_enum says FLARE; a search has to
// try both.
inline constexpr int TYPE_ABILITY_SKILL_PINK_PLARE = 43;
inline constexpr int TYPE_ABILITY_SKELETON_BERSERKER_MODE = 44;
inline constexpr int TYPE_STUN = 45;
inline constexpr int TYPE_ABILITY_BOMB_APPEAR = 46;
inline constexpr int TYPE_ABILITY_HEAL_SELF_COOLTIME2 = 47;
inline constexpr int TYPE_JUDICE_APPEAR = 48;
inline constexpr int TYPE_ABILITY_ELLY_BERSERKER_MODE = 49;
inline constexpr int TYPE_ELLY_BERSERKER_MODE = 50;
inline constexpr int TYPE_UNBEATABLE = 51;
// 52 converts to no status; 53 below is the one paired with buff_enum::TYPE_BUBBLE_PRISON.
inline constexpr int TYPE_ABILITY_SKILL_BUBBLE_PRISON = 52;
inline constexpr int TYPE_BUBBLE_PRISON = 53;
// The highest value so far. A new type needs a number of its own, as timers are told apart by
// nothing else when looked up.
inline constexpr int TYPE_ABILITY_SKILL_ATTACK_SPEED_UP_ALL = 54;

/// The status that a timer of this type times; `buff_enum::TYPE_NONE` for any other.
int convert_buff_type_from_cooltime_type(int in_type);
/// The timer type that times this status; -1 for any other.
int convert_cooltime_type_from_buff_type(int in_buff_type);

} // namespace packbound::obj::cooltime_enum
