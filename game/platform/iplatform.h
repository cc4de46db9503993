/*
 * Separates the game from the network it runs on: callers get an iplatform pointer from
 * platform_mgr, and the implementation behind it decides what a request does. The bool results are
 * immediate answers and do not prove that anything was sent; platform_fb, for one, returns true
 * from invite_friends() without doing anything.
 */
#pragma once

#include "engine/runtime/json.h"

#include <string>
#include <vector>

namespace packbound::platform {

/// What the game may ask of a social platform.
class iplatform {
public:
    // platform_mgr deletes implementations through a unique_ptr to this base, which needs the
    // destructor to be virtual.
    virtual ~iplatform() = default;

    virtual bool login() = 0;
    virtual void logout() = 0;
    virtual void unregister() = 0;
    /// Starts the platform when the session connects.
    virtual bool init() = 0;
    /// Takes the start parameters of the hosting page.
    virtual bool retrieve_info_from_loader_info(const engine::json& in_loaderInfo) = 0;
    // The information itself is not returned: platform_fb has a separate handler for the answer,
    // and platform_none sends a login request instead.
    virtual bool get_my_info() = 0;
    virtual void feed(const std::string& in_pic, const std::string& in_title, const std::string& in_caption,
                      const std::string& in_desc, const std::string& in_receiver, int in_type,
                      const std::string& in_info1, const std::string& in_info2) = 0;
    virtual void share(int in_type, const std::string& in_msg) = 0;
    virtual bool invite_friends() = 0;
    virtual bool invite_friends2(const std::vector<std::string>& in_receiver) = 0;
    virtual bool ask_heart() = 0;
    virtual bool send_heart(const std::string& in_receiver) = 0;
    virtual bool send_hearts(const std::vector<std::string>& in_receiver) = 0;
    virtual bool get_friends() = 0;
    virtual bool like() = 0;
    virtual void delete_request(const std::string& in_id) = 0;
    virtual bool write_score(int in_score) = 0;
    virtual void add_friend(const std::string& in_uid) = 0;
    virtual void beat_friend(const std::string& in_uid) = 0;
    virtual void show_input_msg(const std::string& in_default_msg) = 0;
    virtual bool promotion_check_available() = 0;
    virtual void promotion_launch() = 0;
    virtual bool init_additional_api(const std::string& in_uid, unsigned in_db_idx) = 0;
};

} // namespace packbound::platform
