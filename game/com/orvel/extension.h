/*
 * Wraps the device functions of the COMMON extension as typed methods, each of which forwards its
 * arguments by name through call_native. The base constructor obtains the context that they share;
 * where it is missing, the getters return an empty native_value and the other methods do nothing.
 */
#pragma once

#include "game/com/orvel/extension_wrapper.h"

namespace packbound::com::orvel {

/// The common extension: the functions of the device itself.
class extension : public extension_wrapper {
public:
    extension() : extension_wrapper(engine::device::extensions::COMMON) {}

    engine::device::native_value get_uuid() const { return call_native(context_.get(), "get_uuid"); }
    // The native name is "vibration", not the method's own name; a call without an argument sends
    // 300.
    void vibrate(int in_millisec = 300) const { call_native(context_.get(), "vibration", in_millisec); }
    void notification(const std::string& in_title, const std::string& in_msg, unsigned in_sec) const {
        call_native(context_.get(), "notification", in_title, in_msg, in_sec);
    }
    void noti_cancel() const { call_native(context_.get(), "noti_cancel"); }
    void web_show(const std::string& in_url) const { call_native(context_.get(), "web_show", in_url); }
    /// Tells the native side about the server and the player; the last text is always empty.
    void server_info(const std::string& in_url, const std::string& in_gcm_url, const std::string& in_plat_form,
                     const std::string& in_uid, int in_db_idx, bool in_is_debug, const std::string& in_crypto_key,
                     const std::string& in_crypto_iv, const std::string& in_blank) const {
        // The native side gets these nine values by position, not by name, so their order is part
        // of the contract with it.
        call_native(context_.get(), "server_info", in_url, in_gcm_url, in_plat_form, in_uid, in_db_idx, in_is_debug,
                    in_crypto_key, in_crypto_iv, in_blank);
    }
    engine::device::native_value get_hash() const { return call_native(context_.get(), "get_hash"); }
    // An empty answer can also mean that the extension is missing, so it is not proof of a network
    // state.
    engine::device::native_value network_status() const { return call_native(context_.get(), "network_status"); }
};

} // namespace packbound::com::orvel
