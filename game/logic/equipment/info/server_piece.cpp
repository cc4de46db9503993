/*
 * Passes a run of neighbouring numbers in a server reply to a piece's loader, in the order of the
 * loader's parameters.
 */
#include "game/logic/equipment/info/server_piece.h"

#include "engine/runtime/numbers.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/network/reply.h"

namespace packbound::logic::equipment::info {

void load_piece_from_server(equipment_info& in_piece, const network::reply& in_reply, std::size_t in_first_field,
                            bool in_is_lock) {
    // A field that yields no number counts as 0, so every argument gets a value.
    const auto number = [&](std::size_t in_at) { return in_reply.number(in_first_field + in_at).value_or(0); };
    const auto integer = [&](std::size_t in_at) { return engine::to_int(number(in_at)); };
    // With a first field of 5, the level comes from field 5 and the last probability from field
    // 23.
    in_piece.load_from_server(integer(0), number(1), integer(2), number(3), integer(4), number(5), integer(6),
                              number(7), integer(8), number(9), integer(10), number(11), number(12), integer(13),
                              number(14), number(15), integer(16), number(17), number(18), in_is_lock);
}

} // namespace packbound::logic::equipment::info
