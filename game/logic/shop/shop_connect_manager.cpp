/*
 * Looks up a price, takes the payment where required, grants the goods and, when logged in, queues
 * a request that names them. The loading circle then stays up until the answer arrives or the
 * connection is lost. Both endings run through stop_waiting, which also drops the listener held by
 * the game manager, but only the answer asks for the player's info again. Reports of spent
 * currency take a shorter road, with no circle and no listener.
 */
#include "game/logic/shop/shop_connect_manager.h"

#include "game/loading/loading_manager.h"
#include "game/logic/Session.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/network/PacketIDManager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/network/reply.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_connect_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"

namespace packbound::logic::shop {

using item_enum = obj::item_enum;
using obj::item_manager;
using user::user_connect_manager;
using user::user_data;

namespace {

// Categories without a case of their own get nothing here, so their goods have to be handed out
// elsewhere. A price of CATEGORY_GOLD with a value of 500 ends in gold_add(500, "buy").
void grant_goods(int in_category, int in_value) {
    switch (in_category) {
    case shop_enum::CATEGORY_GOLD: user_data::getInstance().gold_add(in_value, "buy"); break;
    case shop_enum::CATEGORY_KEY: user_data::getInstance().key_add(in_value, "buy"); break;
    case shop_enum::CATEGORY_REINFORCEMENT_SAFE:
        item_manager::getInstance().take_item(item_enum::TYPE_REINFORCEMENT_SAFE, in_value, false);
        break;
    case shop_enum::CATEGORY_REINFORCEMENT_ADD:
        item_manager::getInstance().take_item(item_enum::TYPE_REINFORCEMENT_PROB_ADD, in_value, false);
        break;
    default: break;
    }
}

void on_goods_sub(const network::reply& in_reply) {
    // Any other result is passed over, with no new read of the player's info.
    const int result = in_reply.integer(1);
    if (result == 0 || result == 1) user_connect_manager::getInstance().send_my_info_req();
}

// The circle goes, and the offline switch is no longer heard for the purchase.
void stop_waiting(const shop_connect_manager& in_shop) {
    loading_manager::getInstance().hide_circle();
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, &in_shop);
}

// The answer step: the circle goes and the server's clock is read again.
void finish_purchase(const shop_connect_manager& in_shop) {
    stop_waiting(in_shop);
    user_connect_manager::getInstance().send_my_info_req();
}

} // namespace

bool shop_connect_manager::buy_goods(int in_goods_type, bool in_process_offline, bool in_pay_first) {
    auto& shop = shop_manager::getInstance();
    const auto price = shop.calc_product_cost_info(in_goods_type);
    if (!price) return false;
    const bool is_online = Session::getInstance().did_login();
    // True does not prove a purchase: on this path nothing is charged, granted or sent.
    if (!is_online && !in_process_offline) return true;
    // Payment is skipped only online with in_pay_first false; offline it is taken whatever that
    // flag says. It has to come before the grant, so that a refused payment leaves nothing given.
    // No later step returns false.
    if ((!is_online || in_pay_first) && shop.sub_cost2(price->pay_type, price->cost, "") != enums::BUY_OK) return false;

    if (!is_online) {
        grant_goods(shop.get_category(in_goods_type), price->value);
        finish_purchase(*this);
        return true;
    }
    auto& loading = loading_manager::getInstance();
    loading.show_circle();
    grant_goods(shop.get_category(in_goods_type), price->value);
    if (!network::send_for_player(network::PacketIDManager::PACKET_BUY_GOODS_REQ, {{"type", in_goods_type}},
                                  {this, [this](const network::reply&) { finish_purchase(*this); }})) {
        // A request the queue refuses gets no answer.
        loading.hide_circle();
        // The goods are already granted, so a refused report does not turn the purchase into a
        // failure.
        return true;
    }
    // Going offline drops the request, whose answer then never comes: the circle must not stay up for good. The
    // listener is the game manager's to hold, once for any number of purchases.
    auto& game = game_manager::getInstance();
    game.remove_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this);
    game.add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this, [this](bool in_is_online) {
        // News of being online leaves the wait running.
        if (!in_is_online) stop_waiting(*this);
    });
    return true;
}

bool shop_connect_manager::goods_sub(int in_pay_type, double in_cost, const std::string& in_action,
                                     const std::string& in_detail) {
    network::send_for_player(
        network::PacketIDManager::PACKET_GOODS_SUB_REQ,
        {{"pay_type", in_pay_type}, {"cost", in_cost}, {"action", in_action}, {"detail", in_detail}},
        {this, &on_goods_sub});
    // The result of the send is not looked at, so true says nothing about delivery.
    return true;
}

} // namespace packbound::logic::shop
