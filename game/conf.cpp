/*
 * Answers questions about the running configuration from a table with one row per build mode.
 * version() picks the mode once per start and falls back to a known one, and nearly every accessor
 * then reads or changes the row of that mode. Table, mode and version number are instances held by
 * the engine, not plain statics. Changes made through the setters stay in memory and are gone when
 * the table is rebuilt.
 */
#include "game/conf.h"

#include "config/settings.h"
#include "engine/runtime/log.h"
#include "engine/runtime/singleton.h"
#include "game/logic/log/log.h"

namespace packbound {

// The settings of one build mode. Despite its name, ip holds a whole base address, as info_base
// makes it. Fields that make_row does not name start out empty or false.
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

std::map<std::string, conf::info_row>& conf::info_() {
    // Held until the game is torn down, so that each start reads the hosts set for it.
    struct rows_of_this_start {
        std::map<std::string, info_row> rows;

        // Mind the order of the flags, which the compiler cannot check: debug and test stand
        // before the push address, server use and mobile after it. The MODE_DEV row therefore
        // reads as debug, not test, with server, mobile.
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

        rows_of_this_start() {
            const engine::setting& local = settings::SERVER_HOST_LOCAL;
            const engine::setting& dev = settings::SERVER_HOST_DEV;
            const engine::setting& release = settings::SERVER_HOST;
            // The rows hold their own push bases; the named copies on conf are not read.
            const std::string push_local = push_base_local();
            const std::string push = push_base();
            // A new mode needs a row here, or version() reports it as unknown and replaces it.
            rows = {
                {MODE_LOCAL, make_row(local, true, true, push_local, false, false)},
                {MODE_LOCAL_KORRO, make_row(local, true, true, push_local, false, false)},
                {MODE_LOCAL_MOBILE, make_row(local, true, true, push_local, false, true)},
                {MODE_DEV, make_row(dev, true, false, push, true, true)},
                {MODE_TOOL_LOCAL, make_row(local, true, false, push_local, false, false)},
                {MODE_TOOL_RELEASE, make_row(release, true, false, push, true, false)},
                {MODE_RELEASE, make_row(release, false, false, push, true, false)},
                {MODE_RELEASE_KORRO, make_row(release, true, false, push, true, false)},
                {MODE_RELEASE_MOBILE, make_row(release, false, false, push, true, true)},
                {MODE_RELEASE_MOBILE_KORRO, make_row(release, false, false, push, true, true)},
            };
        }
    };
    return engine::instance<rows_of_this_start>().rows;
}

// The build mode is read from the settings at the first call and kept, so a later change of the
// setting has no effect during this start.
const std::string& conf::version() {
    struct mode_of_this_start {
        std::string name = settings::BUILD_MODE.value();

        mode_of_this_start() {
            // This builds the table if it does not exist yet. The table's constructor must
            // therefore never call version(), or the two would wait on each other.
            if (info_().contains(name)) return;
            engine::report_problem("unknown build mode: " + name);
            // The substitute must itself have a row, because the accessors use at(), which throws
            // for a missing key. This one takes the release host, with debug and test off and
            // server and mobile on.
            name = MODE_RELEASE_MOBILE_KORRO;
        }
    };
    return engine::instance<mode_of_this_start>().name;
}

// Empty until a caller assigns it through the returned reference.
std::string& conf::CURRENT_VERSION() {
    struct version_of_this_start {
        std::string number;
    };
    return engine::instance<version_of_this_start>().number;
}

// Looks the row up on each call, so a value changed by a setter is seen at once.
bool conf::is_debug() { return info_().at(version()).is_debug; }
bool conf::is_test() { return info_().at(version()).is_test; }
bool conf::is_mobile() { return info_().at(version()).is_mobile; }

bool conf::is_low_spec() { return info_().at(version()).is_low_spec; }
void conf::is_low_spec(bool in_is_low_spec) { info_().at(version()).is_low_spec = in_is_low_spec; }

bool conf::use_server() { return info_().at(version()).use_server; }

void conf::use_server(bool in_use_server) {
    logic::log::log::getInstance().print_trace("conf",
                                               std::string("use server set : ") + (in_use_server ? "true" : "false"));
    // Replaces the value the row began with; under MODE_LOCAL, for example, that was false. Rows
    // of other modes keep theirs.
    info_().at(version()).use_server = in_use_server;
}

std::string conf::server_info_ip() { return info_().at(version()).ip; }
std::string conf::gcm_url() { return info_().at(version()).gcm_url; }
std::string conf::domain_name() { return info_().at(version()).domain_name; }

// These three build the address from the settings on each call and ignore the current mode,
// whereas server_info_ip() returns what was put in the row when the table was made.
std::string conf::GAME_SERVER_LOCAL() { return info_base(settings::SERVER_HOST_LOCAL); }
std::string conf::GAME_SERVER_DEV() { return info_base(settings::SERVER_HOST_DEV); }
std::string conf::GAME_SERVER_RELEASE() { return info_base(settings::SERVER_HOST); }

std::string conf::GCM_URL_LOCAL() { return push_base_local(); }
std::string conf::GCM_URL_RELEASE() { return push_base(); }

// The reference points into the row, so it shows the new address after the setter below has run.
// It is empty until then, since make_row sets none.
const std::string& conf::cdnurl() { return info_().at(version()).cdn_url; }
void conf::cdnurl(std::string in_url) { info_().at(version()).cdn_url = std::move(in_url); }
std::string conf::baseurl() { return info_().at(version()).base_url; }

} // namespace packbound
