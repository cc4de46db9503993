#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/ad/ad_enum.h"

namespace packbound::logic::ad {

/// Asks for rewarded adverts and grants what a watched one pays.
class ad_manager : public engine::event_dispatcher, public engine::singleton<ad_manager> {
public:
    /// An advert asked for in battle has been watched; carries its type.
    static constexpr engine::event<int> EVENT_AD_COMPLETE_GAME{"event_ad_complete_game"};

    bool dispatch_show_ad(int in_ad_type, int in_show_type);
    bool show_ad_complete(int in_ad_type, int in_show_type);
    bool show_ad_fail(int in_reason);
    bool dispatch_refresh_ad_cooltime();
    bool ruby_free_show(int in_type);

    /// False for the rest of the run once an advert has failed.
    bool is_enable_show_ad() const { return is_enable_show_ad_; }
    bool is_enable_reward_ad() const { return is_enable_reward_ad_; }
    void is_enable_reward_ad(bool in_is_enabled) { is_enable_reward_ad_ = in_is_enabled; }

private:
    bool is_enable_show_ad_ = true;
    bool is_enable_reward_ad_ = false;
};

/// Reports the start or the end of an advert to analytics.
void track_ad(const char* in_category);

} // namespace packbound::logic::ad
