#pragma once

#include "game/com/orvel/extension_wrapper.h"

namespace packbound::com::orvel {

/// The rewarded-video extension.
class unityads : public extension_wrapper {
public:
    /// "ok" when the advert was watched through; else another word, "|" and the reason.
    static constexpr status_event UNITY_ADS{"unity_ads"};

    unityads() : extension_wrapper(engine::device::extensions::REWARDED_VIDEO) {}

    void unity_ads_init(const std::string& in_id, const std::string& in_zone, bool in_is_debug) const {
        call_native(context_.get(), "unity_ads", in_id, in_zone, false, in_is_debug);
    }
    void unity_ads_show(const std::string& in_id, const std::string& in_zone, bool in_is_debug) const {
        call_native(context_.get(), "unity_ads", in_id, in_zone, true, in_is_debug);
    }
};

} // namespace packbound::com::orvel
