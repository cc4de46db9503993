/*
 * Answers two native calls, the network status and the opening of a web link, and returns an empty
 * value for other names.
 */
#include "engine/device/common_services.h"

#include "engine/runtime/log.h"
#include "engine/runtime/loop.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace engine::device {
namespace {

constexpr std::int32_t NOT_CONNECTED = 0;
constexpr std::int32_t CONNECTED_BY_WIFI = 2;

// Loopback counts, since the game's server may run on this very machine.
bool has_network() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true; // A sandbox may hide the list; the first request will tell.
    bool is_any_up = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) is_any_up |= (each->ifa_flags & IFF_UP) != 0;
    // getifaddrs allocates the list, so it has to be freed here, after the loop has read the
    // flags.
    freeifaddrs(interfaces);
    return is_any_up;
}

} // namespace

native_value common_services::call(std::string_view in_name, const native_arguments& in_arguments) {
    if (in_name == "network_status")
        return native_value(!is_in_flight_mode && has_network() ? CONNECTED_BY_WIFI : NOT_CONNECTED);
    if (in_name == "web_show") open_link(in_arguments.get<std::string>(0));
    return {};
}

void common_services::open_link(const std::string& in_url) {
    // The test is case-sensitive and lets only these two prefixes reach the system. A refused link
    // leaves last_link_ as it was.
    if (!in_url.starts_with("http://") && !in_url.starts_with("https://")) return log("not a web address: " + in_url);
    // Stored before the browser is tried, so a link counts as accepted even if opening it fails.
    last_link_ = in_url;
    if (!loop::getInstance().is_virtual() && SDL_OpenURL(in_url.c_str()) != 0)
        log("cannot open " + in_url + ": " + SDL_GetError());
}

} // namespace engine::device
