/*
 * Carries hub events for vibration, notices and web pages to the common extension. Each call of
 * `init_info` hands over the server information, with the player's uid as it is at that moment,
 * but only the first adds the listeners. The network status is not kept here but asked of the
 * extension.
 */
#include "game/handler/common/common_handler_android.h"

#include "config/settings.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/user/user_data.h"

namespace packbound::handler::common {

bool common_handler_android::init_info() {
    ane_->server_info("", conf::GCM_URL_RELEASE(), "android", logic::user::user_data::getInstance().uid(),
                      logic::Session::getInstance().db_idx(), conf::is_debug(), settings::NATIVE_KEY.value(),
                      settings::NATIVE_IV.value(), "");
    if (!std::exchange(did_add_event_, true)) {
        game_manager& hub = game_manager::getInstance();
        hub.add_event_listener(game_enum::EVENT_VIBRATE, this, [this](int in_ms) { ane_->vibrate(in_ms); });
        hub.add_event_listener(game_enum::EVENT_PHONE_NOTI, this, [this](const phone_noti_request& in_notice) {
            ane_->notification(in_notice.title, in_notice.msg, static_cast<unsigned>(in_notice.sec));
        });
        hub.add_event_listener(game_enum::EVENT_PHONE_NOTI_CANCEL, this, [this] { ane_->noti_cancel(); });
        hub.add_event_listener(game_enum::EVENT_SHOW_WEBPAGE, this, [this](const std::string& in_url) {
            if (!in_url.empty()) ane_->web_show(in_url);
        });
    }
    return true;
}

int common_handler_android::network_status() const {
    const engine::device::native_value answer = ane_->network_status();
    // The answer can hold other types than a 32-bit integer; the pointer is then null and the
    // result is "not connected", so a failed question never passes for a connection.
    const std::int32_t* const status = std::get_if<std::int32_t>(&answer);
    return status ? *status : game_enum::NETWORK_STATUS_NOT_CONNECT;
}

} // namespace packbound::handler::common
