/*
 * Answers platform requests with fixed results and contacts no network, so the same calls work
 * without one. get_my_info() is the exception: it sends the session's login request with the uid
 * from user_data.
 */
#pragma once

#include "game/logic/Session.h"
#include "game/logic/user/user_data.h"
#include "game/platform/iplatform.h"

namespace packbound::platform::concrete_class {

/// No social platform: the player is whoever the stored uid says.
class platform_none : public iplatform {
public:
    bool login() override { return false; }
    void logout() override {}
    void unregister() override {}
    // Unlike platform_fb, whose init() asks for the player's information, this sends nothing; the
    // login request goes out only when get_my_info() is called.
    bool init() override { return true; }
    bool retrieve_info_from_loader_info(const engine::json&) override { return true; }
    // True means that the request was made; the outcome of the login is not part of the result.
    bool get_my_info() override {
        logic::Session::getInstance().login_req(logic::user::user_data::getInstance().uid());
        return true;
    }
    void feed(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&, int,
              const std::string&, const std::string&) override {}
    void share(int, const std::string&) override {}
    bool invite_friends() override { return true; }
    bool invite_friends2(const std::vector<std::string>&) override { return true; }
    // The three heart calls fail, while the invitations and write_score() report success without
    // sending anything.
    bool ask_heart() override { return false; }
    bool send_heart(const std::string&) override { return false; }
    bool send_hearts(const std::vector<std::string>&) override { return false; }
    bool get_friends() override { return true; }
    bool like() override { return false; }
    void delete_request(const std::string&) override {}
    bool write_score(int) override { return true; }
    void add_friend(const std::string&) override {}
    void beat_friend(const std::string&) override {}
    void show_input_msg(const std::string&) override {}
    bool promotion_check_available() override { return false; }
    void promotion_launch() override {}
    bool init_additional_api(const std::string&, unsigned) override { return false; }

    // This and update_friends_req() are not in iplatform, so they cannot be called through the
    // pointer that platform_mgr hands out.
    bool call_js(const std::string& /*in_func*/) { return true; }
    bool update_friends_req(const std::vector<std::string>& /*friends*/) { return true; }
};

} // namespace packbound::platform::concrete_class
