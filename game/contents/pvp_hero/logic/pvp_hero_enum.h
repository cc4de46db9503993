#pragma once

namespace packbound::logic::pvp_hero::pvp_hero_enum {

/// The hero level needed to enter a duel.
inline constexpr int ENABLE_LV = 30;
/// A duellist's walking speed as the server's data gives it; the walk to the fighting places keeps its own pace.
inline constexpr double CHARACTER_VEL = 250;
/// How long the win and lose words stand, and how long they take to fade in.
inline constexpr double RESULT_READY_DURATION = 3;
inline constexpr double RESULT_WORD_SHOW_DURATION = 1;
/// In a duel attack skills hurt half as much, and hit points grow by twice their value.
inline constexpr double ATTACK_SKILL_REDUCE_RATIO = 0.5;
inline constexpr double HP_ADD_RATIO = 2;
/// How many players a ranking period lists.
inline constexpr unsigned RANKING_COUNT_IN_PERIOD = 20;
inline constexpr const char* loading_img_path = "full_img/pvp_hero/loading.jpg";

} // namespace packbound::logic::pvp_hero::pvp_hero_enum
