#pragma once

#include "game/logic/Session.h"
#include "game/logic/user/user_data.h"
#include "game/platform/iplatform.h"

namespace packbound::platform::concrete_class {

/// No social platform: the player is whoever the stored uid says.
class platform_none : public iplatform {
public:
    bool get_my_info() override {
        logic::Session::getInstance().login_req(logic::user::user_data::getInstance().uid());
        return true;
    }

    bool call_js(const std::string&) { return true; }
    bool update_friends_req(const std::vector<std::string>&) { return true; }
};

} // namespace packbound::platform::concrete_class
