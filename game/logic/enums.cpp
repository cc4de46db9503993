#include "game/logic/enums.h"

#include <algorithm>

#include "config/settings.h"
#include "engine/runtime/host.h"
#include "game/conf.h"

namespace packbound::enums {
namespace {

constexpr double NORMAL_WIDTH = 500;

/// The usable screen in pixels.
struct screen_size {
    double short_side = WIDTH;
    double long_side = WIDTH * 16 / 9;
};

screen_size& screen() { return engine::instance<screen_size>(); }

const engine::device_profile& device() { return engine::host::getInstance().profile; }

} // namespace

void set_screen_size(double in_width, double in_height) {
    screen() = {std::min(in_width, in_height), std::max(in_width, in_height)};
}

double HEIGHT() { return screen().long_side / RESOLUTION_RATIO(); }
double RESOLUTION_RATIO() { return screen().short_side / WIDTH; }
double RESOLUTION_RATIO_NORMAL() { return screen().short_side / NORMAL_WIDTH; }

std::string img_path(std::string_view in_relative) { return (conf::cdnurl() + IMG_BASE_PATH).append(in_relative); }

std::string market_url() { return (is_ios() ? settings::URL_APP_STORE : settings::URL_GOOGLE_PLAY).value(); }
std::string URL_CAFE() { return settings::URL_CAFE.value(); }
std::string URL_CAFE_NOTICE() { return settings::URL_CAFE_NOTICE.value(); }
std::string URL_FACEBOOK() { return settings::URL_FACEBOOK.value(); }
std::string UNITY_ADS_ID() { return (is_ios() ? settings::UNITY_ADS_ID_IOS : settings::UNITY_ADS_ID_ANDROID).value(); }
std::string UNITY_ADS_ZONE() {
    return (is_ios() ? settings::UNITY_ADS_ZONE_IOS : settings::UNITY_ADS_ZONE_ANDROID).value();
}
std::string GA_TRACK_ID() { return settings::GA_TRACK_ID.value(); }
std::string GA_TRACK_ID_TEST() { return settings::GA_TRACK_ID_TEST.value(); }

bool is_ios() { return device().platform == engine::platform_kind::ios; }
bool is_android() { return device().platform == engine::platform_kind::android; }
bool is_ipad1() { return device().os.find("iPad1") != std::string::npos; }

} // namespace packbound::enums
