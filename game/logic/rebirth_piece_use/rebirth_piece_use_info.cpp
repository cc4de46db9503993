#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"

#include "game/logic/stat_obj/stat_list.h"

namespace packbound::logic::rebirth_piece_use {

engine::json rebirth_piece_use_info::save() const {
    // The unit it is bound to comes between the piece's kind and its points.
    return engine::json::object({{"i", index()},
                                 {"t", type()},
                                 {"u_t", unit_type_},
                                 {"u_i", unit_index_},
                                 {"p", point()},
                                 {"s", lists::save(stat_vec())}});
}

bool rebirth_piece_use_info::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    // A unit adds each line to its own line of that stat, so the stored order is kept as it is.
    rebirth_piece::load_fields<rebirth_piece::use_fields>(*this, in_data);
    return true;
}

} // namespace packbound::logic::rebirth_piece_use
