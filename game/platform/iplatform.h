#pragma once

#include "engine/runtime/json.h"

#include <string>
#include <vector>

namespace packbound::platform {

/// What the game may ask of a social platform. The answers given here are those of a platform that does nothing.
class iplatform {
public:
    virtual ~iplatform() = default;

    virtual bool login() { return false; }
    virtual void logout() {}
    virtual void unregister() {}
    /// Starts the platform when the session connects.
    virtual bool init() { return true; }
    /// Takes the start parameters of the hosting page.
    virtual bool retrieve_info_from_loader_info(const engine::json&) { return true; }
    virtual bool get_my_info() = 0;
    virtual void feed(const std::string& /*in_pic*/, const std::string& /*in_title*/, const std::string& /*in_caption*/,
                      const std::string& /*in_desc*/, const std::string& /*in_receiver*/, int /*in_type*/,
                      const std::string& /*in_info1*/, const std::string& /*in_info2*/) {}
    virtual void share(int /*in_type*/, const std::string& /*in_msg*/) {}
    virtual bool invite_friends() { return true; }
    virtual bool invite_friends2(const std::vector<std::string>& /*in_receiver*/) { return true; }
    virtual bool ask_heart() { return false; }
    virtual bool send_heart(const std::string& /*in_receiver*/) { return false; }
    virtual bool send_hearts(const std::vector<std::string>& /*in_receiver*/) { return false; }
    virtual bool get_friends() { return true; }
    virtual bool like() { return false; }
    virtual void delete_request(const std::string& /*in_id*/) {}
    virtual bool write_score(int /*in_score*/) { return true; }
    virtual void add_friend(const std::string& /*in_uid*/) {}
    virtual void beat_friend(const std::string& /*in_uid*/) {}
    virtual void show_input_msg(const std::string& /*in_default_msg*/) {}
    virtual bool promotion_check_available() { return false; }
    virtual void promotion_launch() {}
    virtual bool init_additional_api(const std::string& /*in_uid*/, unsigned /*in_db_idx*/) { return false; }
};

} // namespace packbound::platform
