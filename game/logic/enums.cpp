/*
 * Backs the game's shared values with three sources: one mutable screen_metrics instance, the
 * deployment settings and the host's device profile. The metric accessors hand out references into
 * that one instance, so a write through one of them is seen by later readers. The links and
 * identifiers are read from the settings at each call, and those that depend on the platform
 * choose by is_ios alone.
 */
#include "game/logic/enums.h"

#include "config/settings.h"
#include "engine/runtime/host.h"
#include "game/conf.h"

namespace packbound {
namespace {

/// The screen metrics with their defaults, until start-up writes them.
struct screen_metrics {
    // Logical units, and device pixels per logical unit.
    double width = 0, height = 0;
    // The ratios start at 1, not 0, so scaling by them before start-up leaves a size unchanged.
    double resolution_ratio = 1, resolution_ratio_pc = 1, resolution_ratio_normal = 1;
    // The reference screen of the helper libraries' scale, and the device's sides in pixels.
    double pc_width = 500, pc_height = 667;
    double stage_width = 0, stage_height = 0;
    double a_frame_sec = 0;
};

screen_metrics& metrics() { return engine::instance<screen_metrics>(); }

const engine::device_profile& device() { return engine::host::getInstance().profile; }

} // namespace

double& enums::WIDTH() { return metrics().width; }
double& enums::A_FRAME_SEC() { return metrics().a_frame_sec; }
double& enums::HEIGHT() { return metrics().height; }
double& enums::RESOLUTION_RATIO() { return metrics().resolution_ratio; }
double& enums::RESOLUTION_RATIO_PC() { return metrics().resolution_ratio_pc; }
double& enums::RESOLUTION_RATIO_NORMAL() { return metrics().resolution_ratio_normal; }
double& enums::PC_WIDTH() { return metrics().pc_width; }
double& enums::PC_HEIGHT() { return metrics().pc_height; }
double& enums::STAGE_WIDTH() { return metrics().stage_width; }
double& enums::STAGE_HEIGHT() { return metrics().stage_height; }

// The three parts are joined as they are, with no separator added: "a/b.png" gives the content
// address followed by images/a/b.png.
std::string img_path(std::string_view in_relative) {
    return (conf::cdnurl() + enums::IMG_BASE_PATH).append(in_relative);
}

std::string enums::URL_GOOGLE_PLAY() { return settings::URL_GOOGLE_PLAY.value(); }
std::string enums::URL_APP_STORE() { return settings::URL_APP_STORE.value(); }
// Whatever is not iOS gets the Google Play link, even a device that is_android does not recognise.
std::string enums::market_url() { return is_ios() ? URL_APP_STORE() : URL_GOOGLE_PLAY(); }
std::string enums::URL_CAFE() { return settings::URL_CAFE.value(); }
std::string enums::URL_CAFE_NOTICE() { return settings::URL_CAFE_NOTICE.value(); }
std::string enums::URL_FACEBOOK() { return settings::URL_FACEBOOK.value(); }
std::string enums::UNITY_ADS_ID_IOS() { return settings::UNITY_ADS_ID_IOS.value(); }
std::string enums::UNITY_ADS_ID_ANDROID() { return settings::UNITY_ADS_ID_ANDROID.value(); }
std::string enums::UNITY_ADS_ID() { return is_ios() ? UNITY_ADS_ID_IOS() : UNITY_ADS_ID_ANDROID(); }
std::string enums::UNITY_ADS_ZONE_IOS() { return settings::UNITY_ADS_ZONE_IOS.value(); }
std::string enums::UNITY_ADS_ZONE_ANDROID() { return settings::UNITY_ADS_ZONE_ANDROID.value(); }
std::string enums::UNITY_ADS_ZONE() { return is_ios() ? UNITY_ADS_ZONE_IOS() : UNITY_ADS_ZONE_ANDROID(); }
std::string enums::GA_TRACK_ID() { return settings::GA_TRACK_ID.value(); }
std::string enums::GA_TRACK_ID_TEST() { return settings::GA_TRACK_ID_TEST.value(); }
std::string enums::URL_CUSTOMER_CENTER() { return settings::URL_CUSTOMER_CENTER.value(); }
std::string enums::URL_TERMS_DETAIL_SERVICE() { return settings::URL_TERMS_DETAIL_SERVICE.value(); }
std::string enums::URL_TERMS_DETAIL_INFO() { return settings::URL_TERMS_DETAIL_INFO.value(); }
std::string enums::TNK_AD_ID_IOS() { return settings::TNK_AD_ID_IOS.value(); }
std::string enums::BUNDLE_ID_IOS() { return settings::BUNDLE_ID_IOS.value(); }

// Reads the manufacturer, while the other device tests read the os string; is_ios and is_android
// are therefore independent, and both can be false.
bool enums::is_ios() { return device().manufacturer.find("iOS") != std::string::npos; }
bool enums::is_android() { return device().os.find("Linux") != std::string::npos; }
bool enums::is_ipad1() { return device().os.find("iPad1") != std::string::npos; }
// Looser than is_ipad1: a device that passes that test passes this one too.
bool enums::is_ipad() { return device().os.find("Pad") != std::string::npos; }
bool enums::is_iphone4_resolution() {
    // Short side over long side: 640 by 960 gives 0.667 and passes, 750 by 1334 gives 0.562 and
    // fails. Until start-up both sides are 0, and the resulting NaN fails the comparisons.
    const double shape = STAGE_WIDTH() / STAGE_HEIGHT();
    return shape >= 0.66 && shape <= 0.67;
}

} // namespace packbound
