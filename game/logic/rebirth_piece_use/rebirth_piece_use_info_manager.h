#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/rebirth_piece/rebirth_piece_list.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"

namespace packbound::logic::rebirth_piece_use {

/// The used rebirth pieces, from which entering the game rebuilds every unit's rebirth stats. Every change saves.
class rebirth_piece_use_info_manager : public rebirth_piece::rebirth_piece_list<rebirth_piece_use_info>,
                                       public engine::singleton<rebirth_piece_use_info_manager> {
public:
    /// Records the use of a piece; neither takes it from the owned ones nor applies its stats. Null for no piece.
    rebirth_piece_use_info* add(const rebirth_piece::rebirth_piece_info* in_piece, int in_unit_type, int in_unit_index);
    bool remove(int in_index);
    /// Empties the list and saves; true.
    bool reset();
    using rebirth_piece_list::get_info_using_index;
    using rebirth_piece_list::item_vec;
    using rebirth_piece_list::save_info;
    using rebirth_piece_list::load_info;
};

} // namespace packbound::logic::rebirth_piece_use
