/*
 * Sends the ad requests to the server and acts on the replies. Each request names a member
 * function as its callback, so the result arrives there and not through the return value. Rewards
 * are not added to the player's data here: the handlers ask the server for the player's info
 * again, or refresh the roulette.
 */
#include "game/logic/ad/ad_connect_manager.h"

#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/roulette/roulette_connect_manager.h"
#include "game/logic/user/user_connect_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/util.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound::logic::ad {

using network::PacketIDManager;

namespace {

const std::string& player_uid() { return user::user_data::getInstance().uid(); }

} // namespace

// The returned true only says that the request was handed over; on_complete deals with the
// outcome.
bool ad_connect_manager::complete_req(int in_ad_type) {
    network::http_connect::getInstance().send(PacketIDManager::PACKET_AD_COMPLETE_REQ,
                                              {{"uid", player_uid()},
                                               {"type", in_ad_type},
                                               {"unique_str", game_util::make_unique_str()},
                                               {"db_idx", Session::getInstance().db_idx()}},
                                              {this, &ad_connect_manager::on_complete}, true);
    return true;
}

bool ad_connect_manager::reward_ad_version_get() {
    // The two builds ask different pages, but both replies go to the same handler.
    const char* const page = conf::is_korro() ? "reward_ad_ver_korro_get_req.php" : "reward_ad_ver_get_req.php";
    network::http_connect::getInstance().send_with_url(conf::server_info_ip() + page, {},
                                                       {this, &ad_connect_manager::on_reward_ad_version}, true);
    return true;
}

bool ad_connect_manager::tnkad_get() {
    network::send_for_player(PacketIDManager::PACKET_TNKAD_GET_REQ, {}, {this, &ad_connect_manager::on_offer_ruby});
    return true;
}

// The popup later shows the amount from the reply, not in_ruby.
bool ad_connect_manager::nas_ad_complete(int in_ruby) {
    network::http_connect::getInstance().send(
        PacketIDManager::PACKET_NAS_AD_COMPLETE_REQ,
        {{"uid", player_uid()}, {"db_idx", Session::getInstance().db_idx()}, {"ruby", in_ruby}},
        {this, &ad_connect_manager::on_offer_ruby}, true);
    return true;
}

void ad_connect_manager::on_complete(const network::reply& in_reply) {
    if (in_reply.integer(1) != 1) return;
    // The type comes from the reply, not from the request. A roulette ad earns a free refresh, and
    // other types reload the player's info.
    if (in_reply.integer(2) == ad_enum::AD_TYPE_ROULETTTE)
        roulette::roulette_connect_manager::getInstance().free_refresh();
    else
        user::user_connect_manager::getInstance().send_my_info_req();
}

void ad_connect_manager::on_reward_ad_version(const network::reply& in_reply) {
    // A reply that is too short leaves the setting as it was. A server version equal to
    // AD_VERSION_CLIENT is enough to enable the ads, and a lower one turns them off.
    if (in_reply.size() >= 2)
        ad_manager::getInstance().is_enable_reward_ad(in_reply.integer(1) >= conf::AD_VERSION_CLIENT);
}

void ad_connect_manager::on_offer_ruby(const network::reply& in_reply) {
    // A missing number counts as 0, so both offer requests end here without a popup when there is
    // nothing to hand out.
    const double ruby = in_reply.number(1).value_or(0);
    if (ruby < 1) return;
    user::user_connect_manager::getInstance().send_my_info_req();
    popup_manager::getInstance().show_common_popup(lang_text(lang_enum::TXT_TNK_GET, ruby),
                                                   common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
}

} // namespace packbound::logic::ad
