#pragma once

#include "game/stages/ingame_abstract/game_data_abstract.h"

namespace packbound::stages::pvp_hero {

/// The record of one duel: besides the shared run, whether it is a free match, which counts for nothing.
class game_data : public game_data_abstract {
public:
    bool is_free_match = false;

    /// The per-duel reset keeps the flag; only the end of the visit drops it.
    bool clear() override {
        is_free_match = false;
        return game_data_abstract::clear();
    }
};

} // namespace packbound::stages::pvp_hero
