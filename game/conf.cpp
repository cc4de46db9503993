#include "game/conf.h"

#include "engine/runtime/log.h"
#include "engine/runtime/setting.h"
#include "engine/runtime/singleton.h"

namespace packbound::conf {
namespace {

constexpr engine::setting BUILD_MODE{"build_mode", MODE_RELEASE_MOBILE_KORRO};
constexpr engine::setting SERVER_LOCAL{"server_host_local", "127.0.0.1:8470"};
constexpr engine::setting SERVER_DEV{"server_host_dev", "127.0.0.1:8470"};
constexpr engine::setting SERVER_RELEASE{"server_host", "127.0.0.1:8470"};
constexpr engine::setting PUSH_LOCAL{"push_host_local", "127.0.0.1:8470"};
constexpr engine::setting PUSH_RELEASE{"push_host", "127.0.0.1:8470"};

struct mode {
    const char* name;
    const engine::setting* server;
    bool is_debug;
    bool is_test;
    bool use_server;
    bool is_mobile;
};

constexpr mode MODES[] = {
    {MODE_RELEASE_MOBILE_KORRO, &SERVER_RELEASE, false, false, true, true},
    {MODE_RELEASE_MOBILE, &SERVER_RELEASE, false, false, true, true},
    {MODE_RELEASE_KORRO, &SERVER_RELEASE, true, false, true, false},
    {MODE_RELEASE, &SERVER_RELEASE, false, false, true, false},
    {MODE_TOOL_RELEASE, &SERVER_RELEASE, true, false, true, false},
    {MODE_TOOL_LOCAL, &SERVER_LOCAL, true, false, false, false},
    {MODE_DEV, &SERVER_DEV, true, false, true, true},
    {MODE_LOCAL_MOBILE, &SERVER_LOCAL, true, true, false, true},
    {MODE_LOCAL_KORRO, &SERVER_LOCAL, true, true, false, false},
    {MODE_LOCAL, &SERVER_LOCAL, true, true, false, false},
};

mode chosen_mode() {
    const std::string name = BUILD_MODE.value();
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
    const bool is_local = current().row.server == &SERVER_LOCAL;
    return is_local ? "http://" + PUSH_LOCAL.value() + "/tessov/" : GCM_URL_RELEASE();
}

std::string GCM_URL_RELEASE() { return "http://" + PUSH_RELEASE.value() + "/tessov_gcm/"; }

const std::string& cdnurl() { return current().cdn_url; }
void set_cdnurl(std::string in_url) { current().cdn_url = std::move(in_url); }

} // namespace packbound::conf
