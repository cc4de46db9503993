#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/logic/rebirth_piece/rebirth_piece_list.h"

namespace packbound::logic::rebirth_piece {

/// The rebirth pieces that the player owns and has not used.
class rebirth_piece_info_manager : public engine::event_dispatcher,
                                   public rebirth_piece_list<rebirth_piece_info>,
                                   public engine::singleton<rebirth_piece_info_manager> {
public:
    /// Numbers and stores the piece itself, and saves, without an event. False for null.
    bool add(rebirth_piece_info* in_piece);
    bool remove(int in_index, bool in_need_save, bool in_send_server, bool in_need_refresh);
    /// Empties the list and saves; true.
    bool reset();
    using rebirth_piece_list::get_info_using_index;
    using rebirth_piece_list::item_vec;
    void dispatch_refresh() { dispatch_event(EVENT_REFRESH); }

    /// How many pieces the last rebirth battle gave, until the hub has announced them.
    int recent_gain_count() const { return recent_gain_count_; }
    void recent_gain_count(int in_count) { recent_gain_count_ = in_count; }
    using rebirth_piece_list::save_info;
    using rebirth_piece_list::load_info;

    static constexpr engine::event<> EVENT_REFRESH{"event_refresh"};

private:
    int recent_gain_count_ = 0;
};

} // namespace packbound::logic::rebirth_piece
