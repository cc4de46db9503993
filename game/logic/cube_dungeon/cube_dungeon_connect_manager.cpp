/*
 * Sends the cube dungeon's counters to the game server and feeds the answers back into
 * cube_dungeon_manager, which holds the state. A refresh runs in two steps: its reply sets the
 * free count and the day, and then triggers a second request for the play counts. Adding or
 * resetting a play count passes no reply handler.
 */
#include "game/logic/cube_dungeon/cube_dungeon_connect_manager.h"

#include "game/logic/cube_dungeon/cube_dungeon_manager.h"
#include "game/logic/network/http_connect.h"

namespace packbound::logic::cube_dungeon {

using network::reply;
using network::send_for_player;
using namespace network::PacketIDManager;

namespace {

cube_dungeon_manager& rules() { return cube_dungeon_manager::getInstance(); }

void on_refresh(const reply& in_reply) {
    // Both values are stored before the dispatch, so listeners that read the manager see the new
    // count and day. The play counts come with a later reply and are not yet renewed at that
    // point.
    rules().free_count_set_from_server(in_reply.integer(1));
    rules().today_set_from_server(in_reply.integer(2));
    rules().dispatch_refresh_free_count();
    cube_dungeon_connect_manager::getInstance().play_count_get();
}

void on_free_count_spent(const reply& in_reply) { rules().free_count_set_from_server(in_reply.integer(1)); }

void on_play_counts(const reply& in_reply) { rules().play_count_set_from_server(in_reply); }

} // namespace

void cube_dungeon_connect_manager::free_count_refresh() {
    send_for_player(PACKET_DAY_DUNGEON_FREE_REFRESH_REQ, {}, {this, on_refresh});
}

void cube_dungeon_connect_manager::free_count_sub() {
    network::http_connect::getInstance().post(PACKET_DAY_DUNGEON_FREE_SUB_REQ, {}, {this, on_free_count_spent});
}

void cube_dungeon_connect_manager::play_count_add(int in_index) {
    network::http_connect::getInstance().post(PACKET_DAY_DUNGEON_PLAY_COUNT_ADD_REQ, {{"index", in_index}});
}

void cube_dungeon_connect_manager::play_count_reset(int in_index) {
    network::http_connect::getInstance().post(PACKET_DAY_DUNGEON_PLAY_COUNT_RESET_REQ, {{"index", in_index}});
}

void cube_dungeon_connect_manager::play_count_get() {
    send_for_player(PACKET_DAY_DUNGEON_PLAY_GET_RESET_REQ, {}, {this, on_play_counts});
}

} // namespace packbound::logic::cube_dungeon
