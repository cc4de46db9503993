/*
 * Holds the limits, bonuses and point thresholds that the reinforcement rules share.
 */
#pragma once

namespace packbound::logic::blacksmith::reinforcement::reinforcement_enum {

// Also sizes the chance and point tables, which need a row or column for each level below it.
inline constexpr int MAX_LV = 5;
inline constexpr double ITEM_PROB_ADD = 0.151;
// Added to the chance as it stands, so 0.3 becomes 0.35.
inline constexpr double POINT_TYPE__PROB_ADD = 0.05;
inline constexpr double POINT_TYPE_GOLD_SUB_RATIO = 0.1;

// The point tiers and the points that each needs.
inline constexpr int POINT_TYPE_1 = 1;
inline constexpr int POINT_TYPE_2 = 2;
inline constexpr int POINT_TYPE_3 = 3;
inline constexpr int POINT_TYPE_4 = 4;
inline constexpr int MIN_POINT_TYPE_1 = 1000;
inline constexpr int MIN_POINT_TYPE_2 = 5000;
inline constexpr int MIN_POINT_TYPE_3 = 10000;
inline constexpr int MIN_POINT_TYPE_4 = 50000;

} // namespace packbound::logic::blacksmith::reinforcement::reinforcement_enum
