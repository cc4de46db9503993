#pragma once

#include <cstddef>

namespace packbound::logic::network {
class reply;
}

namespace packbound::logic::equipment::info {

class equipment_info;

/// How many numbers describe a piece in a server's list: level, sell cost, four stats of index and value, and three
/// options of index, value and probability.
constexpr std::size_t SERVER_PIECE_VALUE_COUNT = 19;

/// Hands the piece the numbers of the reply from that field on, with its lock.
void load_piece_from_server(equipment_info& in_piece, const network::reply& in_reply, std::size_t in_first_field,
                            bool in_is_lock);

} // namespace packbound::logic::equipment::info
