#pragma once

namespace packbound {

/// The duel fighter to be shown: the player's own hero, or the opponent.
struct character_detail_arg {
    bool is_hero = true;
};

} // namespace packbound
