#include "game/logic/enums.h"

#include <algorithm>

#include "engine/runtime/host.h"
#include "engine/runtime/setting.h"
#include "game/conf.h"

namespace packbound::enums {
namespace {

constexpr double NORMAL_WIDTH = 500;

constexpr engine::setting STORE_ANDROID{"url_google_play", "http://localhost/store/android"};
constexpr engine::setting STORE_IOS{"url_app_store", "http://localhost/store/ios"};
constexpr engine::setting CAFE{"url_cafe", "http://localhost/community"};
constexpr engine::setting CAFE_NOTICE{"url_cafe_notice", "http://localhost/community/notice"};
constexpr engine::setting SOCIAL_PAGE{"url_facebook", "http://localhost/social"};
constexpr engine::setting ADS_ID_ANDROID{"unity_ads_id_android", "local-android"};
constexpr engine::setting ADS_ID_IOS{"unity_ads_id_ios", "local-ios"};
constexpr engine::setting ADS_ZONE_ANDROID{"unity_ads_zone_android", "rewarded"};
constexpr engine::setting ADS_ZONE_IOS{"unity_ads_zone_ios", "rewarded"};
constexpr engine::setting TRACK_ID{"ga_track_id", "local"};
constexpr engine::setting TRACK_ID_TEST{"ga_track_id_test", "local-test"};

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

std::string market_url() { return (is_ios() ? STORE_IOS : STORE_ANDROID).value(); }
std::string URL_CAFE() { return CAFE.value(); }
std::string URL_CAFE_NOTICE() { return CAFE_NOTICE.value(); }
std::string URL_FACEBOOK() { return SOCIAL_PAGE.value(); }
std::string UNITY_ADS_ID() { return (is_ios() ? ADS_ID_IOS : ADS_ID_ANDROID).value(); }
std::string UNITY_ADS_ZONE() { return (is_ios() ? ADS_ZONE_IOS : ADS_ZONE_ANDROID).value(); }
std::string GA_TRACK_ID() { return TRACK_ID.value(); }
std::string GA_TRACK_ID_TEST() { return TRACK_ID_TEST.value(); }

bool is_ios() { return device().platform == engine::platform_kind::ios; }
bool is_android() { return device().platform == engine::platform_kind::android; }
bool is_ipad1() { return device().os.find("iPad1") != std::string::npos; }

} // namespace packbound::enums
