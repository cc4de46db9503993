#pragma once

#include "game/com/orvel/extension_wrapper.h"

namespace packbound::com::orvel {

/// What the native side is told about the server and the player.
struct server_information {
    std::string url;
    std::string gcm_url;
    std::string plat_form;
    std::string uid;
    int db_idx = -1;
    bool is_debug = false;
    std::string crypto_key;
    std::string crypto_iv;
};

/// The common extension: the functions of the device itself.
class extension : public extension_wrapper {
public:
    extension() : extension_wrapper(engine::device::extensions::COMMON) {}

    engine::device::native_value get_uuid() const { return call("get_uuid"); }
    engine::device::native_value get_hash() const { return call("get_hash"); }
    engine::device::native_value network_status() const { return call("network_status"); }
    void vibrate(int in_millisec = 300) const { call("vibration", in_millisec); }
    void notification(const std::string& in_title, const std::string& in_msg, int in_sec) const {
        call("notification", in_title, in_msg, in_sec);
    }
    void noti_cancel() const { call("noti_cancel"); }
    void web_show(const std::string& in_url) const { call("web_show", in_url); }
    void server_info(const server_information& in_info) const {
        call("server_info", in_info.url, in_info.gcm_url, in_info.plat_form, in_info.uid, in_info.db_idx,
             in_info.is_debug, in_info.crypto_key, in_info.crypto_iv, std::string());
    }
};

} // namespace packbound::com::orvel
