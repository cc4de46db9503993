#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::dungeon {

/// The dungeon's own title picture, above the middle of the screen.
class title : public ui_sprite {
public:
    title(const engine::texture_atlas* in_atlas, int in_dungeon_index);
    /// Only `show` brings it up.
    void set_visible(bool in_is_visible) override;
};

} // namespace packbound::stages::dungeon
