#pragma once

#include "game/stages/game/deco/door.h"

namespace packbound::stages::dungeon {

/// The gateway's door, with the dungeon's light and name plate on it.
class dungeon_door : public door {
public:
    using door::door;

private:
    using door::init;
    /// Hangs the light and the name plate from its atlas; a missing frame is left out.
    void init(const engine::texture_atlas* in_atlas) override;
};

} // namespace packbound::stages::dungeon
