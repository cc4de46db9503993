#pragma once

/// The indexes by which stat lists, sums and texts name a stat.
namespace packbound::obj::stat_enum {

inline constexpr unsigned INDEX_ATTACK = 0;
inline constexpr unsigned INDEX_DEFENCE = 1;
inline constexpr unsigned INDEX_HP = 2;
/// The share by which the attack interval shrinks.
inline constexpr unsigned INDEX_ATTACK_SPEED = 3;
inline constexpr unsigned INDEX_DODGE_RATIO = 4;
inline constexpr unsigned INDEX_CRITICAL_RATIO = 5;
/// Named and shown, but without effect on a fighter.
inline constexpr unsigned INDEX_CRITICAL_DAMAGE = 6;
inline constexpr unsigned INDEX_MP = 7;

} // namespace packbound::obj::stat_enum
