#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::skill {

/// The server's side of the skills. Owned skills live only in the save object, so nothing is sent or fetched.
class skill_connect_manager : public engine::singleton<skill_connect_manager> {
public:
    bool add(int /*in_index*/, int /*in_pay_type*/, double /*in_cost*/) { return true; }
    bool get_info() { return true; }
};

} // namespace packbound::logic::skill
