#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/network/reply.h"
#include "game/logic/util/counted_holdings.h"

namespace packbound::logic::ingredient {

/// How many ingredients of one type the player holds.
using ingredient_info = util::holding;

/// The player's blacksmith ingredients, by ingredient_enum::TYPE_*.
class ingredient_info_manager : public engine::event_dispatcher, public engine::singleton<ingredient_info_manager> {
public:
    /// The type whose count changed.
    static constexpr engine::event<int> EVENT_REFRESH{"event_refresh"};

    int get_count(int in_type) const { return holdings_.get_count(in_type); }
    const ingredient_info* get_info(int in_type) const { return holdings_.get_info(in_type); }

    /// False for a count below 1.
    bool take_item(int in_type, int in_count, bool in_need_save, bool in_need_send_server);
    /// False for a count below 1 or above what is held.
    bool use_item(int in_type, int in_count);
    /// Removes every holding and saves; true.
    bool reset();

    engine::json save_info() const { return holdings_.save(); }
    /// Every saved holding comes back, whatever it holds.
    bool load_info(const engine::json& in_data) { return holdings_.load(in_data, true); }
    /// Replaces the holdings by the pairs of type and count that follow a server list's first field.
    void load_info_from_server(const network::reply& in_reply);
    const std::vector<ingredient_info>& item_vec() const { return holdings_.item_vec(); }

private:
    util::counted_holdings holdings_;
};

} // namespace packbound::logic::ingredient
