#pragma once

#include "game/stages/game/game_ui/word/word.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::dungeon {

/// The dungeon's own title picture, above the middle of the screen.
class title : public game_ui::atlas_word {
public:
    title(const engine::texture_atlas* in_atlas, int in_dungeon_index);
};

} // namespace packbound::stages::dungeon
