/*
 * Starts the native extensions and stands between them and the game: advert requests arrive as hub
 * events and become calls on the handlers owned here, while questions about the screen and the
 * network go to the stage and the common handler. The constructor makes the common handler, so the
 * network status can be asked before `init`. The advert handler waits for the first request that
 * finds a connection.
 */
#include "game/handler/ane_handler_android.h"

#include "engine/device/screen.h"
#include "game/conf.h"
#include "game/handler/common/common_handler_android.h"
#include "game/handler/facebook/facebook_handler.h"
#include "game/handler/play_game_service/play_game_service_handler.h"
#include "game/handler/unityads/unityads_handler.h"
#include "game/logic/Session.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"

namespace packbound::handler {
namespace {

using engine::device::screen;

constexpr double START_DELAY_MS = 50;
/// The advert's offline notice is a fixed text, the same in every language.
constexpr const char* TEXT_AD_NEED_NETWORK = "죄송합니다.\n인터넷에 접속되어 있어야 해요.";

} // namespace

ane_handler_android::ane_handler_android() : common_handler_(engine::make<common::common_handler_android>()) {}
ane_handler_android::~ane_handler_android() = default;

// May be called again: the server information is then sent anew and the timer set anew, but the
// null checks and the flag keep the handlers and the listeners to one set.
void ane_handler_android::init() {
    common_handler_->init_info();
    if (!play_game_service_handler_)
        play_game_service_handler_ = engine::make<play_game_service::play_game_service_handler>(this);
    if (!facebook_handler_) {
        facebook_handler_ = std::make_unique<facebook::facebook_handler>();
        facebook_handler_->init();
    }
    if (!std::exchange(did_add_event_, true)) {
        game_manager& hub = game_manager::getInstance();
        hub.add_event_listener(game_enum::EVENT_SHOW_ADS, this, [this](const show_ads_request& in_request) {
            // Offline the request ends here with a notice and a refresh of the advert cooldown,
            // before an advert handler is made.
            if (!is_network_enable()) {
                logic::Session::getInstance().show_error_popup(TEXT_AD_NEED_NETWORK);
                logic::ad::ad_manager::getInstance().dispatch_refresh_ad_cooltime();
                return;
            }
            if (!unityads_handler_) unityads_handler_ = engine::make<unityads::unityads_handler>();
            unityads_handler_->show(enums::UNITY_ADS_ID(), enums::UNITY_ADS_ZONE(), conf::is_debug(),
                                    in_request.ad_type, in_request.show_type);
        });
        // There is no offer wall to open, whatever the offer type.
        hub.add_event_listener(game_enum::EVENT_RUBY_FREE_SHOW, this, [this](int) {
            if (!is_network_enable()) logic::Session::getInstance().show_error_popup("Sorry. Error occurred.");
        });
    }
    // Completion is announced from a timer, so the caller of `init` has control back before the
    // hub's listeners hear of it.
    timeout_obj_.set_timeout({this, &ane_handler_android::init_complete}, START_DELAY_MS);
}

// True only when immersive mode was entered. False with a stage still means that a full-screen
// state was set: the plain one where the device has no modes, otherwise the interactive one, which
// gives way to the plain one when immersive and lean mode both fail.
bool ane_handler_android::set_full_screen(screen* in_stage) {
    if (!in_stage) return false;
    if (!in_stage->has_full_screen_modes) {
        in_stage->state = screen::display_state::full_screen;
        return false;
    }
    if (in_stage->has_immersive_mode && in_stage->enter_immersive_mode()) return true;
    in_stage->state = screen::display_state::full_screen_interactive;
    if (in_stage->has_immersive_mode && !in_stage->enter_lean_mode())
        in_stage->state = screen::display_state::full_screen;
    return false;
}

double ane_handler_android::full_screen_width_get(const screen* in_stage) const {
    return in_stage && in_stage->has_immersive_mode ? in_stage->immersive_width()
                                                    : ane_handler_abstract::full_screen_width_get(in_stage);
}

double ane_handler_android::full_screen_height_get(const screen* in_stage) const {
    return in_stage && in_stage->has_immersive_mode ? in_stage->immersive_height()
                                                    : ane_handler_abstract::full_screen_height_get(in_stage);
}

int ane_handler_android::network_status() const { return common_handler_->network_status(); }

bool ane_handler_android::process_after_activate() {
    // Without an earlier advert request there is no handler, and so no reward to take.
    if (unityads_handler_) unityads_handler_->take_reserved_reward();
    return true;
}

} // namespace packbound::handler
