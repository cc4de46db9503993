#include "game/conf.h"

#include "config/settings.h"
#include "engine/runtime/log.h"
#include "engine/runtime/singleton.h"

namespace packbound::conf {
namespace {

struct mode {
    const char* name;
    const engine::setting* server;
    bool is_debug;
    bool is_test;
    bool use_server;
    bool is_mobile;
};

constexpr mode MODES[] = {
    {MODE_RELEASE_MOBILE_KORRO, &settings::SERVER_HOST, false, false, true, true},
    {MODE_RELEASE_MOBILE, &settings::SERVER_HOST, false, false, true, true},
    {MODE_RELEASE_KORRO, &settings::SERVER_HOST, true, false, true, false},
    {MODE_RELEASE, &settings::SERVER_HOST, false, false, true, false},
    {MODE_TOOL_RELEASE, &settings::SERVER_HOST, true, false, true, false},
    {MODE_TOOL_LOCAL, &settings::SERVER_HOST_LOCAL, true, false, false, false},
    {MODE_DEV, &settings::SERVER_HOST_DEV, true, false, true, true},
    {MODE_LOCAL_MOBILE, &settings::SERVER_HOST_LOCAL, true, true, false, true},
    {MODE_LOCAL_KORRO, &settings::SERVER_HOST_LOCAL, true, true, false, false},
    {MODE_LOCAL, &settings::SERVER_HOST_LOCAL, true, true, false, false},
};

mode chosen_mode() {
    const std::string name = settings::BUILD_MODE.value();
    for (const mode& row : MODES) {
        if (name == row.name) return row;
    }
    engine::report_problem("unknown build mode: " + name);
    return MODES[0];
}

/// This build's row and the values that change while the game runs.
struct configuration {
    mode row = chosen_mode();
    std::string cdn_url;
    std::string current_version;
    bool is_low_spec = false;
};

configuration& current() { return engine::instance<configuration>(); }

std::string info_base(const engine::setting& in_host) { return "http://" + in_host.value() + "/vr_global/"; }

// The server-information bases of the three servers; the rows hold their own.
[[maybe_unused]] std::string GAME_SERVER_LOCAL() { return info_base(settings::SERVER_HOST_LOCAL); }
[[maybe_unused]] std::string GAME_SERVER_DEV() { return info_base(settings::SERVER_HOST_DEV); }
[[maybe_unused]] std::string GAME_SERVER_RELEASE() { return info_base(settings::SERVER_HOST); }

} // namespace

std::string version() { return current().row.name; }
std::string& CURRENT_VERSION() { return current().current_version; }

bool is_debug() { return current().row.is_debug; }
bool is_test() { return current().row.is_test; }
bool is_mobile() { return current().row.is_mobile; }

bool is_low_spec() { return current().is_low_spec; }
void set_low_spec(bool in_is_low_spec) { current().is_low_spec = in_is_low_spec; }

bool use_server() { return current().row.use_server; }

void set_use_server(bool in_use_server) {
    if (is_debug()) engine::log(std::string("[conf]use server set : ") + (in_use_server ? "true" : "false"));
    current().row.use_server = in_use_server;
}

std::string server_info_ip() { return "http://" + current().row.server->value() + "/" + domain_name() + "/"; }

std::string gcm_url() {
    const bool is_local = current().row.server == &settings::SERVER_HOST_LOCAL;
    return is_local ? GCM_URL_LOCAL() : GCM_URL_RELEASE();
}

std::string GCM_URL_LOCAL() { return "http://" + settings::PUSH_HOST_LOCAL.value() + "/tessov/"; }

std::string GCM_URL_RELEASE() { return "http://" + settings::PUSH_HOST.value() + "/tessov_gcm/"; }

const std::string& cdnurl() { return current().cdn_url; }
void set_cdnurl(std::string in_url) { current().cdn_url = std::move(in_url); }

} // namespace packbound::conf
