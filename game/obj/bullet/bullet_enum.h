/*
 * Gives names to the numbers that bullet rows and shots carry; the object type chooses between a
 * flying picture and an animation played on the target.
 */
#pragma once

/// The bullets that the rules name, and the values of a bullet row's fields.
namespace packbound::obj::bullet_enum {

inline constexpr int TYPE_DEFAULT = 0;
inline constexpr int TYPE_POISON = 1;
inline constexpr int TYPE_POISON_YELLOW = 2;
inline constexpr int TYPE_FIRE = 3;
inline constexpr int TYPE_ICE = 4;
inline constexpr int TYPE_GRAPE = 5;
inline constexpr int TYPE_ARROW = 6;
inline constexpr int TYPE_STONE = 7;
inline constexpr int TYPE_FIRE2 = 8;
inline constexpr int TYPE_BALL = 9;
inline constexpr int TYPE_ARROW2 = 10;
inline constexpr int TYPE_BALL2 = 11;
inline constexpr int TYPE_SPEAR = 12;
inline constexpr int TYPE_ARROW3 = 13;
inline constexpr int TYPE_MAGIC_BOOK = 14;
inline constexpr int TYPE_HEXAGON = 15;
inline constexpr int TYPE_ROBOT_HAND = 16;
// The numbering has gaps, so these values cannot serve as positions in a dense array.
inline constexpr int TYPE_MARTIN_BALL = 30;
inline constexpr int TYPE_MARTIN_BALL_OLD = 31;
inline constexpr int TYPE_ICE2 = 35;

inline constexpr int ABILITY_NONE = 0;
// Gives a shot that does not already poison a 5% chance to do so.
inline constexpr int ABILITY_POISON = 1;

inline constexpr int OBJECT_TYPE_IMG = 0;
inline constexpr int OBJECT_TYPE_KINEMO = 1;

} // namespace packbound::obj::bullet_enum
