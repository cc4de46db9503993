#pragma once

#include "engine/runtime/setting.h"

// Every setting of the game and its server, with its default. Each can be set as PACKBOUND_<NAME> in the environment.
// No default names an outside host.
namespace packbound::settings {

// HOST:PORT of the game server. Left empty, the game starts its own on a loopback port.
inline constexpr engine::setting SERVER_HOST{"server_host", ""};

// The cipher of the server protocol and of the local saves, 16 characters each. Saves open only under the pair that
// wrote them.
inline constexpr engine::setting CRYPTO_KEY{"crypto_key", "Pk7#vQ2m!xR9tL4w"};
inline constexpr engine::setting CRYPTO_IV{"crypto_iv", "b8N$e3Zs@h6Yc1Ud"};
// The pair that is handed to the common native extension.
inline constexpr engine::setting NATIVE_KEY{"native_key", "f5T%a9Wk+j2Gn7Xr"};
inline constexpr engine::setting NATIVE_IV{"native_iv", "M4q&D8yu=C3pz6Hs"};
// What is appended to a request before its signing digest is taken.
inline constexpr engine::setting HASH_SALT{"hash_salt", "r2V!k8Bn#5sLq0Jx7e"};

// HOST of the measurement service. Left empty, analytics only go to "analytics.log" in the data folder.
inline constexpr engine::setting ANALYTICS_HOST{"analytics_host", ""};

// The build mode (game/conf.h), and the hosts that only some modes use.
inline constexpr engine::setting BUILD_MODE{"build_mode", "release_mobile_korro"};
inline constexpr engine::setting SERVER_HOST_LOCAL{"server_host_local", "localhost"};
inline constexpr engine::setting SERVER_HOST_DEV{"server_host_dev", "localhost"};
inline constexpr engine::setting PUSH_HOST_LOCAL{"push_host_local", "localhost"};
inline constexpr engine::setting PUSH_HOST{"push_host", "localhost"};

// Outside links, and the identifiers of the advert and analytics services.
inline constexpr engine::setting URL_GOOGLE_PLAY{"url_google_play", "http://localhost/store/android"};
inline constexpr engine::setting URL_APP_STORE{"url_app_store", "http://localhost/store/ios"};
inline constexpr engine::setting URL_CAFE{"url_cafe", "http://localhost/community"};
inline constexpr engine::setting URL_CAFE_NOTICE{"url_cafe_notice", "http://localhost/community/notice"};
inline constexpr engine::setting URL_FACEBOOK{"url_facebook", "http://localhost/social"};
inline constexpr engine::setting UNITY_ADS_ID_ANDROID{"unity_ads_id_android", "local-android"};
inline constexpr engine::setting UNITY_ADS_ID_IOS{"unity_ads_id_ios", "local-ios"};
inline constexpr engine::setting UNITY_ADS_ZONE_ANDROID{"unity_ads_zone_android", "rewarded"};
inline constexpr engine::setting UNITY_ADS_ZONE_IOS{"unity_ads_zone_ios", "rewarded"};
inline constexpr engine::setting GA_TRACK_ID{"ga_track_id", "local"};
inline constexpr engine::setting GA_TRACK_ID_TEST{"ga_track_id_test", "local-test"};
// Declared beside the others; the game opens none of them.
inline constexpr engine::setting URL_CUSTOMER_CENTER{"url_customer_center", "http://localhost/support"};
inline constexpr engine::setting URL_TERMS_DETAIL_SERVICE{"url_terms_detail_service", "http://localhost/terms"};
inline constexpr engine::setting URL_TERMS_DETAIL_INFO{"url_terms_detail_info", "http://localhost/privacy"};
inline constexpr engine::setting TNK_AD_ID_IOS{"tnk_ad_id_ios", "local-ios"};
inline constexpr engine::setting BUNDLE_ID_IOS{"bundle_id_ios", "local.packbound"};

} // namespace packbound::settings
