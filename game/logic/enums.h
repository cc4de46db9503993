#pragma once

#include <string>
#include <string_view>

/// Screen metrics, purchase results, paths, outside links and device tests that the whole game shares.
namespace packbound::enums {

inline constexpr int NULL_INDEX = 999;

inline constexpr int BUY_OK = 99;
inline constexpr int BUY_FAIL_REASON_GOLD_SHORTAGE = 0;
inline constexpr int BUY_FAIL_REASON_MAX = 1;
inline constexpr int BUY_FAIL_REASON_LEVEL_SHORTAGE = 2;
inline constexpr int BUY_FAIL_REASON_ALREADY_BUY = 3;
inline constexpr int BUY_FAIL_REASON_NOT_EXIST = 4;
inline constexpr int BUY_FAIL_REASON_RUBY_SHORTAGE = 5;
inline constexpr int BUY_FAIL_REASON_ENABLE_LEVEL = 5;
inline constexpr int BUY_FAIL_REASON_CARD_SHORTAGE = 6;
inline constexpr int BUY_FAIL_REASON_OFFLINE = 7;

// Rates for a skeleton's set_fps: it plays at rate / FPS_NORMAL of its authored speed.
inline constexpr double FPS_NORMAL = 24;
inline constexpr double FPS_FAST = 36;
inline constexpr double FPS_SLOW = 8;
inline constexpr double FPS_VERY_SLOW = 0.001;

/// The user id under which nothing is stored; nothing reads it.
inline constexpr const char* UNIQUE_UID = "user";
inline constexpr bool IS_VISIBLE_REVIEW_IOS = true;

/// Fixes the metrics below from the usable screen's two sides in pixels, in either order, and the logical width.
void set_screen_size(double in_width, double in_height, double in_logical_width);
/// The logical screen width: 768 once start-up has measured the screen, 0 before.
double WIDTH();
inline double CENTER_X() { return WIDTH() * 0.5; }
/// Seconds of one frame at the loop's rate; 0 until start-up.
double A_FRAME_SEC();
/// The logical screen height: 1024 on a tablet, 1365.33 on a 9:16 screen, up to 1707; 0 until start-up.
double HEIGHT();
/// Device pixels per logical unit; 1 until start-up.
double RESOLUTION_RATIO();
inline double RESOLUTION_RATIO_PC() { return RESOLUTION_RATIO(); }
/// Device pixels per unit of the 500-unit-wide screen that the classic helpers draw on low-spec devices.
double RESOLUTION_RATIO_NORMAL();
/// The logical screen once more, as the desktop build names it: 500 x 667 until start-up, then WIDTH x HEIGHT.
double PC_WIDTH();
double PC_HEIGHT();
/// The device's short and long screen side in pixels.
double STAGE_WIDTH();
double STAGE_HEIGHT();

// Variables that nothing writes after start.
inline const char* SHARE_OBJECT_PATH = "/";
inline const char* IMG_BASE_PATH = "images/";
inline constexpr const char* FILENAME_SAVE = "vr_save";
inline constexpr const char* FILENAME_VERSION = "vr_ver";

/// The path of a picture, atlas or skeleton file: the content address, IMG_BASE_PATH and `in_relative`.
std::string img_path(std::string_view in_relative);

// Outside links and service identifiers, all settings of the deployment.
std::string URL_GOOGLE_PLAY();
std::string URL_APP_STORE();
std::string market_url();
std::string URL_CAFE();
std::string URL_CAFE_NOTICE();
std::string URL_FACEBOOK();
std::string UNITY_ADS_ID();
std::string UNITY_ADS_ZONE();
std::string GA_TRACK_ID();
std::string GA_TRACK_ID_TEST();
std::string URL_CUSTOMER_CENTER();
std::string URL_TERMS_DETAIL_SERVICE();
std::string URL_TERMS_DETAIL_INFO();
std::string TNK_AD_ID_IOS();
std::string BUNDLE_ID_IOS();

bool is_ios();
bool is_android();
bool is_ipad1();
bool is_ipad();
/// A screen of the shape 2 : 3.
bool is_iphone4_resolution();

} // namespace packbound::enums
