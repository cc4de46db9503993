#pragma once

#include "engine/runtime/object.h"
#include "game/platform/iplatform.h"

namespace packbound::platform::concrete_class {

/// A social network whose web page hosts the game; every operation is a call into that page's script.
class platform_fb : public iplatform {
public:
    // Whom the page offers as receivers of a request.
    static constexpr int REQUEST_TYPE_ALL = 0;
    static constexpr int REQUEST_TYPE_APP_USER = 1;
    static constexpr int REQUEST_TYPE_APP_NONE_USER = 2;

    platform_fb();

    // The page signs nobody in or out and offers no promotion; hearts, invitations and scores are taken as sent.
    bool login() override { return false; }
    void logout() override {}
    void unregister() override {}
    /// Asks the page for the player's own information.
    bool init() override { return get_my_info(); }
    bool retrieve_info_from_loader_info(const engine::json& in_loaderInfo) override {
        return in_loaderInfo.has("user_id");
    }
    bool get_my_info() override;
    void feed(const std::string& in_pic, const std::string& in_title, const std::string& in_caption,
              const std::string& in_desc, const std::string& in_receiver, int in_type, const std::string& in_info1,
              const std::string& in_info2) override;
    void share(int, const std::string&) override {}
    bool invite_friends() override { return true; }
    bool invite_friends2(const std::vector<std::string>&) override { return true; }
    bool ask_heart() override { return true; }
    bool send_heart(const std::string&) override { return true; }
    bool send_hearts(const std::vector<std::string>&) override { return true; }
    bool get_friends() override;
    bool like() override;
    void delete_request(const std::string& in_id) override;
    bool write_score(int) override { return true; }
    void add_friend(const std::string& in_uid) override;
    void beat_friend(const std::string& in_uid) override;
    void show_input_msg(const std::string&) override {}
    bool promotion_check_available() override { return false; }
    void promotion_launch() override {}
    bool init_additional_api(const std::string&, unsigned) override { return false; }

    void get_user(const std::string& in_uid);
    /// The receiver is one id or a list of them.
    void send_request(const std::string& in_message, const std::string& in_data, const engine::json& in_receiver);
    void send_requests(const std::string& in_message, const std::string& in_data, int in_request_type);

private:
    void onAnsMyInfo(const engine::json& in_info);

    // Owns the page's answers, which end with the platform.
    engine::ref<engine::object> answers_ = engine::make<engine::object>();
};

} // namespace packbound::platform::concrete_class
