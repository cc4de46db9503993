/*
 * Sends two requests to the server and handles each reply in a callback, so both methods return
 * without giving the result. The clock reply ends up in game_manager as an offset in milliseconds,
 * while the ban reply leads straight to a popup. No state is kept here between the calls.
 */
#include "game/logic/user/user_connect_manager.h"

#include "engine/runtime/log.h"
#include "game/conf.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/text_format.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::user {
namespace {

using network::PacketIDManager;

/// The end of the year 9999.
constexpr double LAST_READABLE_SEC = 253402300799;

} // namespace

void user_connect_manager::send_my_info_req() {
    network::send_for_player(PacketIDManager::PACKET_GET_MY_INFO_REQ, {},
                             {this, [](const network::reply& in_reply) {
                                  const double server_sec = in_reply.number(1).value_or(0);
                                  // A reply without a number reads as 0 and is refused here
                                  // together with times out of range. The offset from an earlier
                                  // reply then stays in force.
                                  if (server_sec <= 0 || server_sec > LAST_READABLE_SEC) return;
                                  game_manager& game = game_manager::getInstance();
                                  // One reading of the device clock, so that the trace shows the very time the
                                  // offset was taken from.
                                  const double device_ms = game.date_time();
                                  // The server counts in seconds and the device in milliseconds. A
                                  // server time of 1000 against a device time of 999400 gives an
                                  // offset of 600, to be added to the device clock.
                                  game.server_time_offset = server_sec * 1000 - device_ms;
                                  if (conf::is_debug())
                                      engine::log(fill_text("server time : {0}, date time : {1}, offset : {2}",
                                                            server_sec * 1000, device_ms, game.server_time_offset));
                              }});
}

bool user_connect_manager::ban_get_req() {
    network::http_connect::getInstance().send(PacketIDManager::PACKET_BAN_GET_REQ,
                                              {{"uid", user_data::getInstance().uid()}},
                                              {this,
                                               [](const network::reply& in_reply) {
                                                   if (in_reply.integer(1) != 0)
                                                       popup_manager::getInstance().show(popup_enums::POPUP_BAN);
                                               }},
                                              true);
    // True whatever the ban flag turns out to be; only the callback learns that.
    return true;
}

} // namespace packbound::logic::user
