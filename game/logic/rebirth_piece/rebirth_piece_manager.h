#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"

namespace packbound::logic::rebirth_piece {

/// Using rebirth pieces on the hero or a pet, and taking them back.
class rebirth_piece_manager : public engine::event_dispatcher, public engine::singleton<rebirth_piece_manager> {
public:
    /// The unit's type and index, and the new record.
    static constexpr engine::event<int, int, rebirth_piece_use::rebirth_piece_use_info*> EVENT_REBIRTH_PIECE_USE{
        "event_rebirth_piece_use"};
    /// The unit's type and index.
    static constexpr engine::event<int, int> EVENT_REBIRTH_PIECE_RESET{"event_rebirth_piece_reset"};

    /// The caller checks the point limit first: a piece that does not fit stays recorded as used, and false is
    /// answered.
    bool use_piece(int in_piece_index, int in_unit_type, int in_unit_index);
    /// Gives back, for ruby, every piece used on one unit.
    bool reset_piece(int in_unit_type, int in_unit_index);
    /// Rebuilds all rebirth stats from the used pieces; false when there are none.
    bool refresh_use_piece();

private:
    /// Applies a used piece to its unit; the hero's is the set in use.
    bool stat_add(const rebirth_piece_use::rebirth_piece_use_info* in_record, bool in_need_refresh);
    void stat_reset(int in_unit_type, int in_unit_index, bool in_need_refresh);
};

} // namespace packbound::logic::rebirth_piece
