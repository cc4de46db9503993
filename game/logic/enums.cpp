#include "game/logic/enums.h"

#include <algorithm>

#include "config/settings.h"
#include "engine/runtime/host.h"
#include "engine/runtime/loop.h"
#include "game/conf.h"

namespace packbound {
namespace {

/// The usable screen in pixels, once start-up has measured it.
struct screen_size {
    double short_side = 0;
    double long_side = 0;
    double logical_width = 0;
    double frame_sec = 0;
    bool is_set = false;
};

screen_size& screen() { return engine::instance<screen_size>(); }

/// The width of the screen the classic helpers were drawn for.
constexpr double NORMAL_WIDTH = 500;
/// The desktop reference screen, until start-up sets the logical one.
constexpr double PC_DEFAULT_WIDTH = 500;
constexpr double PC_DEFAULT_HEIGHT = 667;

const engine::device_profile& device() { return engine::host::getInstance().profile; }

} // namespace

void enums::set_screen_size(double in_width, double in_height, double in_logical_width) {
    screen() = {std::min(in_width, in_height), std::max(in_width, in_height), in_logical_width, engine::FRAME_SECONDS,
                true};
}

// Before start-up has measured the screen each metric holds its default.
double enums::WIDTH() { return screen().logical_width; }
double enums::A_FRAME_SEC() { return screen().frame_sec; }
double enums::HEIGHT() { return screen().is_set ? screen().long_side / RESOLUTION_RATIO() : 0; }
double enums::RESOLUTION_RATIO() { return screen().is_set ? screen().short_side / WIDTH() : 1; }
double enums::RESOLUTION_RATIO_NORMAL() { return screen().is_set ? screen().short_side / NORMAL_WIDTH : 1; }
double enums::PC_WIDTH() { return screen().is_set ? WIDTH() : PC_DEFAULT_WIDTH; }
double enums::PC_HEIGHT() { return screen().is_set ? HEIGHT() : PC_DEFAULT_HEIGHT; }
double enums::STAGE_WIDTH() { return screen().short_side; }
double enums::STAGE_HEIGHT() { return screen().long_side; }

std::string img_path(std::string_view in_relative) {
    return (conf::cdnurl() + enums::IMG_BASE_PATH).append(in_relative);
}

std::string enums::URL_GOOGLE_PLAY() { return settings::URL_GOOGLE_PLAY.value(); }
std::string enums::URL_APP_STORE() { return settings::URL_APP_STORE.value(); }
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

bool enums::is_ios() { return device().manufacturer.find("iOS") != std::string::npos; }
bool enums::is_android() { return device().os.find("Linux") != std::string::npos; }
bool enums::is_ipad1() { return device().os.find("iPad1") != std::string::npos; }
bool enums::is_ipad() { return device().os.find("Pad") != std::string::npos; }
bool enums::is_iphone4_resolution() {
    const double shape = STAGE_WIDTH() / STAGE_HEIGHT();
    return shape >= 0.66 && shape <= 0.67;
}

} // namespace packbound
