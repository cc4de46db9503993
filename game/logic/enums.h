#pragma once

#include <string>
#include <string_view>

/// Screen metrics, purchase results, paths, outside links and device tests that the whole game shares. Every member is
/// static.
namespace packbound {

struct enums {
    enums() = delete;

    static constexpr int NULL_INDEX = 999;

    static constexpr int BUY_OK = 99;
    static constexpr int BUY_FAIL_REASON_GOLD_SHORTAGE = 0;
    static constexpr int BUY_FAIL_REASON_MAX = 1;
    static constexpr int BUY_FAIL_REASON_LEVEL_SHORTAGE = 2;
    static constexpr int BUY_FAIL_REASON_ALREADY_BUY = 3;
    static constexpr int BUY_FAIL_REASON_NOT_EXIST = 4;
    static constexpr int BUY_FAIL_REASON_RUBY_SHORTAGE = 5;
    static constexpr int BUY_FAIL_REASON_ENABLE_LEVEL = 5;
    static constexpr int BUY_FAIL_REASON_CARD_SHORTAGE = 6;
    static constexpr int BUY_FAIL_REASON_OFFLINE = 7;

    // The screen metrics: variables that start-up writes once, before the layer stacks are made; until then each
    // holds its default.
    /// The logical screen width: 768 once start-up has measured the screen, 0 before.
    static double& WIDTH();
    /// The logical screen height: 1024 on a tablet, 1365.33 on a 9:16 screen, up to 1707; 0 until start-up.
    static double& HEIGHT();
    /// Device pixels per logical unit; 1 until start-up.
    static double& RESOLUTION_RATIO();
    /// The scale that the helper libraries apply to an object's origin; equal to RESOLUTION_RATIO once set.
    static double& RESOLUTION_RATIO_PC();
    /// Device pixels per unit of the 500-unit-wide screen that the classic helpers draw on low-spec devices.
    static double& RESOLUTION_RATIO_NORMAL();
    /// The reference screen of that scale: 500 x 667 until start-up, then WIDTH x HEIGHT.
    static double& PC_WIDTH();
    static double& PC_HEIGHT();
    /// The device's short and long screen side in pixels.
    static double& STAGE_WIDTH();
    static double& STAGE_HEIGHT();
    /// Seconds of one frame at the loop's rate; 0 until start-up.
    static double& A_FRAME_SEC();
    static double CENTER_X() { return WIDTH() * 0.5; }

    // Variables that nothing writes after start.
    static inline const char* SHARE_OBJECT_PATH = "/";
    static inline const char* IMG_BASE_PATH = "images/";
    static constexpr const char* FILENAME_SAVE = "vr_save";
    static constexpr const char* FILENAME_VERSION = "vr_ver";

    // Outside links and service identifiers, all settings of the deployment.
    static std::string URL_GOOGLE_PLAY();
    static std::string URL_APP_STORE();
    static std::string market_url();
    static std::string URL_CAFE();
    static std::string URL_CAFE_NOTICE();
    static std::string URL_FACEBOOK();
    static std::string UNITY_ADS_ID_IOS();
    static std::string UNITY_ADS_ID_ANDROID();
    /// The running platform's.
    static std::string UNITY_ADS_ID();
    static std::string UNITY_ADS_ZONE_IOS();
    static std::string UNITY_ADS_ZONE_ANDROID();
    static std::string UNITY_ADS_ZONE();
    static std::string GA_TRACK_ID();
    static std::string GA_TRACK_ID_TEST();

    static bool is_ios();
    static bool is_android();
    static bool is_ipad1();

    // Rates for a skeleton's set_fps: it plays at rate / FPS_NORMAL of its authored speed.
    static constexpr double FPS_NORMAL = 24;
    static constexpr double FPS_FAST = 36;
    static constexpr double FPS_SLOW = 8;
    static constexpr double FPS_VERY_SLOW = 0.001;

    // Declared for the deployment; nothing reads them.
    /// The user id under which nothing is stored.
    static constexpr const char* UNIQUE_UID = "user";
    static constexpr bool IS_VISIBLE_REVIEW_IOS = true;
    static std::string URL_CUSTOMER_CENTER();
    static std::string URL_TERMS_DETAIL_SERVICE();
    static std::string URL_TERMS_DETAIL_INFO();
    static std::string TNK_AD_ID_IOS();
    static std::string BUNDLE_ID_IOS();
    static bool is_ipad();
    /// A screen of the shape 2 : 3.
    static bool is_iphone4_resolution();
};

/// The path of a picture, atlas or skeleton file: the content address, `enums::IMG_BASE_PATH` and `in_relative`.
std::string img_path(std::string_view in_relative);

} // namespace packbound
