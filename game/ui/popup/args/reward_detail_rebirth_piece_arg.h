#pragma once

#include "game/logic/rebirth_piece/rebirth_piece_info.h"

namespace packbound {

/// A rebirth piece, and whether the buttons that act on it are shown.
struct reward_detail_rebirth_piece_arg {
    bool need_btn_show = false;
    engine::ref<logic::rebirth_piece::rebirth_piece_info> info = {};
};

} // namespace packbound
