#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::skill {

/// The server's side of the skills. Owned skills live only in the save object, so nothing is sent or fetched.
class skill_connect_manager : public network::dormant_connect_manager<skill_connect_manager> {
public:
    static constexpr const char* TAG_SYNC = "skill";

    bool add(int /*in_index*/, int /*in_pay_type*/, double /*in_cost*/) { return true; }
};

} // namespace packbound::logic::skill
