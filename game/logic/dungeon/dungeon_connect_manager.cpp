/*
 * Sends the reads and spends of both entry counts to the game server and writes the answers into
 * the local count managers. Spends are posted to a queue, and a count the server tells is lowered
 * by the spends still waiting there, so an answer does not give back an entry already used here.
 * Listeners then hear of a read through dungeon_manager or dungeon_cooltime_manager.
 */
#include "game/logic/dungeon/dungeon_connect_manager.h"

#include "game/logic/dungeon/dungeon_cooltime_manager.h"
#include "game/logic/dungeon/dungeon_free_count_info_manager.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/user/user_data.h"

namespace packbound::logic::dungeon {

using network::PacketIDManager;
using network::reply;
using network::send_for_player;

namespace {

constexpr int RESULT_DONE = 0;

// The server answers a read once it has every report of that count made before it, and none made after: those still
// wait, so the count is the server's less what they take.
int not_counted(const char* in_packet_name) { return network::http_connect::getInstance().waiting(in_packet_name); }

void on_free_count(const reply& in_reply) {
    dungeon_free_count_info_manager& entries = dungeon_free_count_info_manager::getInstance();
    entries.load_info_from_server(&in_reply);
    // Must follow the load, which stores the server's own number: a told 3 with one report waiting
    // becomes 2.
    entries.set_count(entries.get_count() - not_counted(PacketIDManager::PACKET_DUNGEON_FREE_SUB_REQ));
    dungeon_manager::getInstance().dispatch_refresh_free_count();
}

void on_free_count_spent(const reply& in_reply) {
    // Field 1 is the result here, not the type as in on_free_count. On another result the count
    // stays as use_free_count left it.
    if (in_reply.integer(1) == RESULT_DONE)
        dungeon_free_count_info_manager::getInstance().set_count(
            in_reply.integer(2) - not_counted(PacketIDManager::PACKET_DUNGEON_FREE_SUB_REQ));
}

void on_cooltime(const reply& in_reply) {
    // Field 3 is the time already run, so 600 leaves 21000 of the 21600 seconds. A missing field
    // counts as 0 and gives the full wait.
    const double elapsed_sec = in_reply.number(3).value_or(0);
    dungeon_cooltime_manager::getInstance().set_info(
        in_reply.integer(1) - not_counted(PacketIDManager::PACKET_DUNGEON_COOLTIME_SUB_REQ), in_reply.integer(2),
        dungeon_cooltime_enum::COOLTIME - elapsed_sec);
}

} // namespace

bool dungeon_connect_manager::free_count_refresh() {
    send_for_player(PacketIDManager::PACKET_DUNGEON_FREE_REFRESH_REQ, {}, {this, on_free_count});
    return true;
}

bool dungeon_connect_manager::free_count_sub() {
    // The outbox closes each report with the database index when it sends it.
    network::http_connect::getInstance().post(PacketIDManager::PACKET_DUNGEON_FREE_SUB_REQ,
                                              {{"uid", user::user_data::getInstance().uid()}, {"dungeon_idx", 0}},
                                              {this, on_free_count_spent});
    return true;
}

bool dungeon_connect_manager::cooltime_refresh() {
    send_for_player(PacketIDManager::PACKET_DUNGEON_COOLTIME_REFRESH_REQ, {}, {this, on_cooltime});
    return true;
}

bool dungeon_connect_manager::cooltime_sub() {
    // No handler is passed, so unlike free_count_sub the answer to this report sets no count.
    network::http_connect::getInstance().post(PacketIDManager::PACKET_DUNGEON_COOLTIME_SUB_REQ,
                                              {{"uid", user::user_data::getInstance().uid()}});
    return true;
}

} // namespace packbound::logic::dungeon
