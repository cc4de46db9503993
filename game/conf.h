#pragma once

#include <map>
#include <string>

/// What kind of build is running. The setting BUILD_MODE names one of ten modes; the shipped one is the default. Every
/// member is static.
namespace packbound {

struct conf {
    conf() = delete;

    static constexpr const char* MODE_LOCAL = "local";
    static constexpr const char* MODE_LOCAL_KORRO = "local_korro";
    static constexpr const char* MODE_LOCAL_MOBILE = "local_mobile";
    static constexpr const char* MODE_DEV = "dev";
    static constexpr const char* MODE_TOOL_LOCAL = "tool_local";
    static constexpr const char* MODE_TOOL_RELEASE = "tool_release";
    static constexpr const char* MODE_RELEASE = "release";
    static constexpr const char* MODE_RELEASE_KORRO = "release_korro";
    static constexpr const char* MODE_RELEASE_MOBILE = "release_mobile";
    static constexpr const char* MODE_RELEASE_MOBILE_KORRO = "release_mobile_korro";

    /// The name of this build's mode; every value below is that mode's row, and no other row is read or written.
    static const std::string& version();

private:
    /// What one build mode says: its servers and its switches.
    struct info_row;
    /// The ten modes' rows by mode name, made when the game first asks, so from the hosts set for that start.
    static std::map<std::string, info_row>& info_();
    // The server-information bases of the three servers; the rows hold their own.
    static std::string GAME_SERVER_LOCAL();
    static std::string GAME_SERVER_DEV();
    static std::string GAME_SERVER_RELEASE();

public:
    /// The push bases of the local test and the release configurations, whatever this build is.
    static std::string GCM_URL_LOCAL();
    static std::string GCM_URL_RELEASE();
    // The game server's folder under the name of each configuration; the rows hold their own.
    static std::string DOMAIN_NAME_LOCAL() { return "vr_global"; }
    static std::string DOMAIN_NAME_DEV() { return "vr_global"; }
    static std::string DOMAIN_NAME_RELEASE() { return "vr_global"; }
    /// The application's version number, such as "1.1.0"; empty until start-up has set it.
    static std::string& CURRENT_VERSION();
    /// The rewarded-advert version of this client; adverts are off while the server's is lower.
    static constexpr int AD_VERSION_CLIENT = 5;

    /// The base of the server-information pages, with its closing slash.
    static std::string server_info_ip();
    /// The prefix of every asset path.
    static const std::string& cdnurl();
    static void cdnurl(std::string in_url);
    /// The prefix of the font file's path and of the login screen's picture folder.
    static std::string baseurl();
    /// The base of the push server, with its closing slash.
    static std::string gcm_url();
    static bool is_debug();
    static bool is_test();
    static bool is_low_spec();
    static void is_low_spec(bool in_is_low_spec);
    /// False while the game server is lost, and in the modes that never use it.
    static bool use_server();
    static void use_server(bool in_use_server);
    static bool is_mobile();
    /// The game server's folder.
    static std::string domain_name();
    static constexpr bool is_tool_mode() { return false; }
    /// This is the paid edition.
    static constexpr bool is_korro() { return true; }
};

} // namespace packbound
