/*
 * Turns the boss dungeon's clear count into two server requests. One asks about a clear count and
 * hands the number in the reply to boss_dungeon_manager, which tells its listeners; the other
 * reports the player's own count under their uid.
 */
#include "game/logic/boss_dungeon/boss_dungeon_connect_manager.h"

#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/user/user_data.h"

namespace packbound::logic::boss_dungeon {

using network::http_connect;
using network::PacketIDManager;

bool boss_dungeon_connect_manager::clear_user_get(int in_clear_count) {
    // The number reaches listeners only through this event, so the true returned below says
    // nothing about the answer.
    const auto announce = [](const network::reply& in_reply) {
        boss_dungeon_manager::getInstance().dispatch_event(boss_dungeon_manager::EVENT_REFRESH_CLEAR_USER_COUNT,
                                                           in_reply.integer(1));
    };
    http_connect::getInstance().send(PacketIDManager::PACKET_BOSS_DUNGEON_CLEAR_USER_GET_REQ,
                                     {{"clear_count", in_clear_count}}, {this, announce}, true);
    return true;
}

bool boss_dungeon_connect_manager::clear_set(int in_count) {
    // Zero passes; a negative count is refused before anything is posted.
    if (in_count < 0) return false;
    http_connect::getInstance().post(PacketIDManager::PACKET_BOSS_DUNGEON_CLEAR_SET_REQ,
                                     {{"uid", user::user_data::getInstance().uid()}, {"count", in_count}});
    return true;
}

} // namespace packbound::logic::boss_dungeon
