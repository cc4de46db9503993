#include "game/conf.h"

#include "config/settings.h"
#include "engine/runtime/log.h"
#include "engine/runtime/singleton.h"
#include "game/logic/log/log.h"

namespace packbound {

struct conf::info_row {
    std::string ip;
    bool is_debug = false;
    bool is_test = false;
    std::string cdn_url;
    std::string base_url;
    std::string gcm_url;
    std::string domain_name;
    bool is_low_spec = false;
    bool use_server = false;
    bool is_mobile = false;
};

namespace {

std::string info_base(const engine::setting& in_host) { return "http://" + in_host.value() + "/vr_global/"; }
std::string push_base_local() { return "http://" + settings::PUSH_HOST_LOCAL.value() + "/tessov/"; }
std::string push_base() { return "http://" + settings::PUSH_HOST.value() + "/tessov_gcm/"; }

} // namespace

struct conf::mode_table {
    std::map<std::string, info_row> rows;
    std::string version = settings::BUILD_MODE.value();
    std::string current_version;

    static info_row make_row(const engine::setting& in_server, bool in_is_debug, bool in_is_test,
                             const std::string& in_gcm_url, bool in_use_server, bool in_is_mobile) {
        return {.ip = info_base(in_server),
                .is_debug = in_is_debug,
                .is_test = in_is_test,
                .gcm_url = in_gcm_url,
                .domain_name = "vr_global",
                .use_server = in_use_server,
                .is_mobile = in_is_mobile};
    }

    mode_table() {
        const engine::setting& local = settings::SERVER_HOST_LOCAL;
        const engine::setting& dev = settings::SERVER_HOST_DEV;
        const engine::setting& release = settings::SERVER_HOST;
        // The rows hold their own push bases; the named copies on conf are not read.
        const std::string push_local = push_base_local();
        const std::string push = push_base();
        rows = {
            {conf::MODE_LOCAL, make_row(local, true, true, push_local, false, false)},
            {conf::MODE_LOCAL_KORRO, make_row(local, true, true, push_local, false, false)},
            {conf::MODE_LOCAL_MOBILE, make_row(local, true, true, push_local, false, true)},
            {conf::MODE_DEV, make_row(dev, true, false, push, true, true)},
            {conf::MODE_TOOL_LOCAL, make_row(local, true, false, push_local, false, false)},
            {conf::MODE_TOOL_RELEASE, make_row(release, true, false, push, true, false)},
            {conf::MODE_RELEASE, make_row(release, false, false, push, true, false)},
            {conf::MODE_RELEASE_KORRO, make_row(release, true, false, push, true, false)},
            {conf::MODE_RELEASE_MOBILE, make_row(release, false, false, push, true, true)},
            {conf::MODE_RELEASE_MOBILE_KORRO, make_row(release, false, false, push, true, true)},
        };
        if (!rows.contains(version)) {
            engine::report_problem("unknown build mode: " + version);
            version = conf::MODE_RELEASE_MOBILE_KORRO;
        }
    }
};

conf::mode_table& conf::table() { return engine::instance<mode_table>(); }

std::map<std::string, conf::info_row>& conf::info_() { return table().rows; }
conf::info_row& conf::row() { return info_().at(table().version); }

std::string conf::version() { return table().version; }
std::string& conf::CURRENT_VERSION() { return table().current_version; }

bool conf::is_debug() { return row().is_debug; }
bool conf::is_test() { return row().is_test; }
bool conf::is_mobile() { return row().is_mobile; }

bool conf::is_low_spec() { return row().is_low_spec; }
void conf::is_low_spec(bool in_is_low_spec) { row().is_low_spec = in_is_low_spec; }

bool conf::use_server() { return row().use_server; }

void conf::use_server(bool in_use_server) {
    logic::log::log::getInstance().print_trace("conf",
                                               std::string("use server set : ") + (in_use_server ? "true" : "false"));
    row().use_server = in_use_server;
}

std::string conf::server_info_ip() { return row().ip; }
std::string conf::gcm_url() { return row().gcm_url; }
std::string conf::domain_name() { return row().domain_name; }

std::string conf::GAME_SERVER_LOCAL() { return info_base(settings::SERVER_HOST_LOCAL); }
std::string conf::GAME_SERVER_DEV() { return info_base(settings::SERVER_HOST_DEV); }
std::string conf::GAME_SERVER_RELEASE() { return info_base(settings::SERVER_HOST); }

std::string conf::GCM_URL_LOCAL() { return push_base_local(); }
std::string conf::GCM_URL_RELEASE() { return push_base(); }

const std::string& conf::cdnurl() { return row().cdn_url; }
void conf::cdnurl(std::string in_url) { row().cdn_url = std::move(in_url); }
std::string conf::baseurl() { return row().base_url; }

} // namespace packbound
