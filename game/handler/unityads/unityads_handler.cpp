/*
 * Shows a rewarded video and pays its reward once. show records the advert's types and raises
 * did_show_ad; on_status then receives the outcome. A success is paid at once if the stage is
 * running, and otherwise reserved until take_reserved_reward collects it. Both ways end in
 * take_reward, which pays only while did_show_ad is set.
 */
#include "game/handler/unityads/unityads_handler.h"

#include "engine/runtime/log.h"
#include "engine/vexel/stage.h"
#include "game/conf.h"
#include "game/loading/loading_manager.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/network/reply.h"

#include <utility>

namespace packbound::handler::unityads {

using logic::ad::ad_manager;
namespace ad_enum = logic::ad::ad_enum;

void unityads_handler::init() {
    ane_ = engine::make<com::orvel::unityads>();
    if (std::exchange(did_add_event, true)) return;
    ane_->add_event_listener(com::orvel::unityads::UNITY_ADS, this, &unityads_handler::on_status);
}

bool unityads_handler::show(const std::string& in_id, const std::string& in_zone, bool in_is_debug, int in_ad_type,
                            int in_show_type) {
    if (!ane_) return false;
    // The types and the flag are stored before the extension is called, so that an outcome
    // reported during the call finds them.
    ad_type = in_ad_type;
    show_type = in_show_type;
    did_show_ad = true;
    loading_manager::getInstance().show_circle();
    ane_->unity_ads_show(in_id, in_zone, in_is_debug);
    logic::ad::track_ad(logic::log::log_enum::CATEGORY_SHOW_AD_START);
    return true;
}

bool unityads_handler::take_reserved_reward() {
    if (is_reserved_reward) return take_reward();
    // Nothing was earned, so the video is given up. With did_show_ad cleared, an "ok" that arrives
    // later pays nothing.
    if (std::exchange(did_show_ad, false)) {
        loading_manager::getInstance().hide_circle();
        ad_manager::getInstance().dispatch_refresh_ad_cooltime();
    }
    return false;
}

void unityads_handler::on_status(const std::string& /*in_code*/, const std::string& in_level) {
    loading_manager::getInstance().hide_circle();
    // Each new outcome replaces an earlier reservation; only a success while the stage is not
    // running sets it again.
    is_reserved_reward = false;
    const logic::network::reply answer(in_level);
    if (answer.text(0) != "ok") {
        // "empty" in the second field means there was no advert to show; every other failure is
        // reported as a normal one.
        const bool is_empty = answer.text(1) == "empty";
        if (is_empty && conf::is_debug()) engine::log("unity ads zero ads");
        ad_manager::getInstance().show_ad_fail(is_empty ? ad_enum::AD_FAIL_REASON_EMPTY
                                                        : ad_enum::AD_FAIL_REASON_NORMAL);
    } else if (const auto& vexel = game_manager::getInstance().vexel; vexel && vexel->is_started()) {
        take_reward();
    } else {
        is_reserved_reward = true;
    }
}

bool unityads_handler::take_reward() {
    if (!did_show_ad) {
        // Cleared even with no video in progress: a stale reservation would pay the next video that is left unwatched.
        is_reserved_reward = false;
        return false;
    }
    ad_manager::getInstance().show_ad_complete(ad_type, show_type);
    did_show_ad = false;
    is_reserved_reward = false;
    ad_type = -1;
    show_type = -1;
    return true;
}

} // namespace packbound::handler::unityads
