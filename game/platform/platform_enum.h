/*
 * Names the numbers for platforms, feeds and stories as three separate series. Each series starts
 * at 0, so a number has a meaning only together with its series: 1 is TYPE_FACEBOOK,
 * FEED_TYPE_INVITE or STORY_TYPE_ITEM_BRIDGE.
 */
#pragma once

/// The social platforms, and the kinds of post that the game can make on one.
namespace packbound::platform::platform_enum {

// platform_factory::create() has an implementation for TYPE_NONE and TYPE_FACEBOOK; the other two
// give null there and need set_platform() with a ready object.
inline constexpr unsigned TYPE_NONE = 0;
inline constexpr unsigned TYPE_FACEBOOK = 1;
inline constexpr unsigned TYPE_FACEBOOK_MOBILE = 2;
inline constexpr unsigned TYPE_KAKAO = 3;

inline constexpr int FEED_TYPE_HEART = 0;
inline constexpr int FEED_TYPE_INVITE = 1;
inline constexpr int FEED_TYPE_STAGE_OVERTAKE = 2;
inline constexpr int FEED_TYPE_SURVIVAL_RANKING_OVERTAKE = 3;

inline constexpr int STORY_TYPE_NORMAL = 0;
inline constexpr int STORY_TYPE_ITEM_BRIDGE = 1;
inline constexpr int STORY_TYPE_ITEM_FIREWORK = 2;
inline constexpr int STORY_TYPE_ITEM_MAGIC_DICE = 3;
inline constexpr int STORY_TYPE_ITEM_THUNDER = 4;
inline constexpr int STORY_TYPE_ITEM_TILE_MINUS = 5;
inline constexpr int STORY_TYPE_ITEM_TIME_STOP = 6;
inline constexpr int STORY_TYPE_LEVELUP = 7;
inline constexpr int STORY_TYPE_DRESS_MAGICIAN = 8;
inline constexpr int STORY_TYPE_DRESS_VIKING = 9;
inline constexpr int STORY_TYPE_DRESS_GREENBEAR = 10;
inline constexpr int STORY_TYPE_CHAPER_CLEAR = 11;
inline constexpr int STORY_TYPE_SURVIVAL_REWARD = 12;

} // namespace packbound::platform::platform_enum
