#pragma once

#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/dress/full_set/full_set_enum.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/enums.h"

namespace packbound::logic::dress::full_set {

/// Knows which full set the hero uses, and announces the changes of a set.
class full_set_manager : public engine::event_dispatcher, public engine::singleton<full_set_manager> {
public:
    unsigned current_full_set_index() const { return current_full_set_index_; }
    /// Null before a new player has entered the game.
    full_set_info* current_full_set_info() const;

    // Each carries the index of the set.
    static constexpr engine::event<int> EVENT_REFRESH{"event_refresh"};
    static constexpr engine::event<int> EVENT_BUY{"event_buy"};
    static constexpr engine::event<int> EVENT_REFRESH_COSTUME{"event_refresh_costume"};

    /// Refuses a set that is not owned or in use already. Online, a choice meant for the server is not saved here.
    bool set_current_full_set(int in_index, bool in_need_save, bool in_need_dispatch, bool in_need_send_server);
    /// With `in_check_current`, only the set in use is announced.
    bool dispatch_refresh(int in_index, bool in_check_current = true);
    /// Switches to the next (+1) or previous (-1) owned set; false when there is no other.
    bool change_use(int in_offset);
    /// The owned set beside the given one, or -1.
    int get_next_using_full_set_index(int in_index, int in_offset) const;
    bool reset() {
        set_current_full_set(full_set_enum::TYPE_NORMAL, true, true, false);
        return true;
    }

    // The hero is the only set, so there is nothing to buy or try on; these answer as if done.
    int buy(int /*in_index*/) const { return enums::BUY_OK; }
    bool start_trial(int /*in_index*/) const { return true; }
    void dispatch_buy(int in_index) { dispatch_event(EVENT_BUY, in_index); }
    bool is_basic_skill(int /*in_skill_index*/) const { return false; }
    std::string get_full_name(int in_index) const { return str_name(in_index); }
    /// Empty for an unknown set.
    std::string str_name(int in_index) const;

private:
    unsigned current_full_set_index_ = full_set_enum::TYPE_NORMAL;
};

} // namespace packbound::logic::dress::full_set
