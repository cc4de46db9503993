/*
 * Carries the weekday dungeons' counts between the game and the server. Reads go out through
 * `send_for_player` with a handler that stores the answer in `cube_dungeon_manager`; changes are
 * posted to the outbox after the manager has applied them itself. An answer may therefore be older
 * than what the player has done, so the handlers allow for the reports still waiting. One
 * `free_count_refresh` brings everything up to date, as its handler goes on to ask for the play
 * counts.
 */
#include "game/contents/cube_dungeon/logic/cube_dungeon_connect_manager.h"

#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/user/user_data.h"

#include <algorithm>
#include <cstdlib>

namespace packbound::logic::cube_dungeon {

using network::PacketIDManager;
using network::reply;
using network::send_for_player;

namespace {

cube_dungeon_manager& rules() { return cube_dungeon_manager::getInstance(); }

// The server answers a read once it has every report of that count made before it, and none made after: those still
// wait, so the count is the server's less what they take.
int not_counted(const char* in_packet_name) { return network::http_connect::getInstance().waiting(in_packet_name); }

// A negative count is refused and the old one stays.
void store_free_count(const reply& in_reply) {
    const int told = network::whole_number(in_reply, 1);
    if (told < 0) return;
    // If the server tells 3 while one spent entry still waits, 2 is stored. If it tells 1 while
    // two wait, the difference of -1 is raised to 0.
    rules().free_count_set_from_server(
        std::max(told - not_counted(PacketIDManager::PACKET_DAY_DUNGEON_FREE_SUB_REQ), 0));
}

void on_refresh(const reply& in_reply) {
    store_free_count(in_reply);
    // Stored after the free count, because the weekday is what marks the counts as known, and
    // before the event, so that listeners read both new values.
    rules().today_set_from_server(network::whole_number(in_reply, 2));
    rules().dispatch_refresh_free_count();
    cube_dungeon_connect_manager::getInstance().play_count_get();
}

void on_free_count_spent(const reply& in_reply) { store_free_count(in_reply); }

void on_play_counts(const reply& in_reply) {
    // Kept in the outbox's order, adds and resets together, since a reset wipes out only the adds
    // before it.
    std::vector<std::pair<int, bool>> waiting;
    for (const auto& [order, report] : network::http_connect::getInstance().outbox()) {
        const bool is_reset = report.name == PacketIDManager::PACKET_DAY_DUNGEON_PLAY_COUNT_RESET_REQ;
        if (is_reset || report.name == PacketIDManager::PACKET_DAY_DUNGEON_PLAY_COUNT_ADD_REQ)
            waiting.emplace_back(std::atoi(report.data.get("index").c_str()), is_reset);
    }
    rules().play_count_set_from_server(in_reply, waiting);
}

} // namespace

bool cube_dungeon_connect_manager::free_count_refresh() {
    send_for_player(PacketIDManager::PACKET_DAY_DUNGEON_FREE_REFRESH_REQ, {}, {this, on_refresh});
    return true;
}

bool cube_dungeon_connect_manager::free_count_sub() {
    network::http_connect::getInstance().post(PacketIDManager::PACKET_DAY_DUNGEON_FREE_SUB_REQ, {},
                                              {this, on_free_count_spent});
    return true;
}

// No handler is given, here or for the reset: the count the manager has already changed stands
// until the next `play_count_get`.
bool cube_dungeon_connect_manager::play_count_add(int in_index) {
    // The player leads, then the dungeon.
    network::http_connect::getInstance().post(PacketIDManager::PACKET_DAY_DUNGEON_PLAY_COUNT_ADD_REQ,
                                              {{"uid", user::user_data::getInstance().uid()}, {"index", in_index}});
    return true;
}

bool cube_dungeon_connect_manager::play_count_reset(int in_index) {
    // The player leads, then the dungeon.
    network::http_connect::getInstance().post(PacketIDManager::PACKET_DAY_DUNGEON_PLAY_COUNT_RESET_REQ,
                                              {{"uid", user::user_data::getInstance().uid()}, {"index", in_index}});
    return true;
}

bool cube_dungeon_connect_manager::play_count_get() {
    send_for_player(PacketIDManager::PACKET_DAY_DUNGEON_PLAY_GET_RESET_REQ, {}, {this, on_play_counts});
    return true;
}

} // namespace packbound::logic::cube_dungeon
