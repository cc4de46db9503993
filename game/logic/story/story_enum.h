/*
 * Numbers the story scenes from 1 to 13 without gaps. story_manager counts up from INDEX_SCENE1 as
 * it reads its table, so the rows there must stand in this order.
 */
#pragma once

namespace packbound::logic::story::story_enum {

inline constexpr int INDEX_SCENE1 = 1;
inline constexpr int INDEX_SCENE2 = 2;
inline constexpr int INDEX_SCENE3 = 3;
inline constexpr int INDEX_SCENE4 = 4;
inline constexpr int INDEX_SCENE5 = 5;
inline constexpr int INDEX_SCENE6 = 6;
inline constexpr int INDEX_SCENE7 = 7;
inline constexpr int INDEX_SCENE8 = 8;
inline constexpr int INDEX_SCENE9 = 9;
inline constexpr int INDEX_SCENE10 = 10;
inline constexpr int INDEX_SCENE11 = 11;
inline constexpr int INDEX_SCENE12 = 12;
inline constexpr int INDEX_SCENE13 = 13;

} // namespace packbound::logic::story::story_enum
