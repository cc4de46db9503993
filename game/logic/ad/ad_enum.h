#pragma once

/// The kinds of rewarded advert, what they pay and how long they rest.
namespace packbound::logic::ad::ad_enum {

inline constexpr int AD_TYPE_RUBY = 0;
inline constexpr int AD_TYPE_GOLD = 1;
inline constexpr int AD_TYPE_GOLD_BUFF = 2;
inline constexpr int AD_TYPE_EXP_BUFF = 3;
inline constexpr int AD_TYPE_ROULETTTE = 4;

inline constexpr int AD_REWARD_RUBY = 5;
inline constexpr int AD_REWARD_GOLD = 5000;

// In minutes.
inline constexpr int AD_COOLTIME_NORMAL = 15;
inline constexpr int AD_COOLTIME_BUFF = 10;
/// A roulette advert's rest, which is never stored: the roulette's advert button has no cooldown.
inline constexpr int AD_COOLTIME_ROULETTE = 5;

/// Asked for outside battle: the advert manager grants the reward.
inline constexpr int AD_SHOW_TYPE_SHOP = 0;
/// Asked for by the battle's advert cloud, which drops the reward itself.
inline constexpr int AD_SHOW_TYPE_GAME = 1;

inline constexpr int AD_FAIL_REASON_NORMAL = 0;
inline constexpr int AD_FAIL_REASON_EMPTY = 1;

} // namespace packbound::logic::ad::ad_enum
