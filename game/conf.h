#pragma once

#include <string>

/// What kind of build is running. The setting BUILD_MODE names one of ten modes; the shipped one is the default.
namespace packbound::conf {

inline constexpr const char* MODE_LOCAL = "local";
inline constexpr const char* MODE_LOCAL_KORRO = "local_korro";
inline constexpr const char* MODE_LOCAL_MOBILE = "local_mobile";
inline constexpr const char* MODE_DEV = "dev";
inline constexpr const char* MODE_TOOL_LOCAL = "tool_local";
inline constexpr const char* MODE_TOOL_RELEASE = "tool_release";
inline constexpr const char* MODE_RELEASE = "release";
inline constexpr const char* MODE_RELEASE_KORRO = "release_korro";
inline constexpr const char* MODE_RELEASE_MOBILE = "release_mobile";
inline constexpr const char* MODE_RELEASE_MOBILE_KORRO = "release_mobile_korro";

/// The rewarded-advert version of this client; adverts are off while the server's is lower.
inline constexpr int AD_VERSION_CLIENT = 5;

/// The name of this build's mode.
std::string version();
/// The application's version number, such as "1.1.0"; empty until start-up has set it.
std::string& CURRENT_VERSION();

bool is_debug();
bool is_test();
bool is_mobile();
constexpr bool is_tool_mode() { return false; }
/// This is the paid edition.
constexpr bool is_korro() { return true; }

bool is_low_spec();
void set_low_spec(bool in_is_low_spec);
/// False while the game server is lost, and in the modes that never use it.
bool use_server();
void set_use_server(bool in_use_server);

/// The base of the server-information pages, with its closing slash.
std::string server_info_ip();
/// The base of the push server, with its closing slash.
std::string gcm_url();
/// The push bases of the local test and the release configurations, whatever this build is.
std::string GCM_URL_LOCAL();
std::string GCM_URL_RELEASE();
/// The game server's folder.
std::string domain_name();
// The same folder under the name of each configuration; the rows hold their own.
inline std::string DOMAIN_NAME_LOCAL() { return "vr_global"; }
inline std::string DOMAIN_NAME_DEV() { return "vr_global"; }
inline std::string DOMAIN_NAME_RELEASE() { return "vr_global"; }

/// The prefix of every asset path.
const std::string& cdnurl();
void set_cdnurl(std::string in_url);
/// The prefix of the font file's path and of the login screen's picture folder.
std::string baseurl();

} // namespace packbound::conf
