#pragma once

#include "game/stages/ingame_abstract/game_data_abstract.h"

namespace packbound::stages::pvp_hero {

/// The record of one duel: besides the shared run, whether it is a free match, which counts for nothing.
class game_data : public game_data_abstract {
public:
    bool is_free_match = false;
};

} // namespace packbound::stages::pvp_hero
