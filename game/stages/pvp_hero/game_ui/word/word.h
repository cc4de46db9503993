#pragma once

#include "game/stages/game/game_ui/word/word.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::pvp_hero::game_ui::word {

/// The duel's name, from the duel's atlas, in the middle of the screen; it stays until hidden.
class title : public stages::game_ui::atlas_word {
public:
    explicit title(const engine::texture_atlas* in_atlas);
};

/// The lost duel's word, from the shared atlas, in the middle of the screen.
class result_fail : public stages::game_ui::picture_word {
public:
    result_fail();
};

} // namespace packbound::stages::pvp_hero::game_ui::word
