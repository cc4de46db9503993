#pragma once

#include "game/ui/popup/args/buff_doll_buy_confirm_arg.h"
#include "game/ui/popups/pick/pick_confirm.h"

namespace packbound::ui::popups {

template <> buff_doll_buy_confirm_arg pick_confirm<buff_doll_buy_confirm_arg>::sample_arg();
template <> void pick_confirm<buff_doll_buy_confirm_arg>::init_notes();
template <> void pick_confirm<buff_doll_buy_confirm_arg>::refresh();

/// A buff doll from the shop, with what every doll does: it asks for the doll's kind and leaves the buying to the row
/// that asked.
class buff_doll_buy_confirm : public pick_confirm<buff_doll_buy_confirm_arg> {};

} // namespace packbound::ui::popups
