#pragma once

#include "game/stages/dungeon/intro/intro_list.h"
#include "game/stages/dungeon/scene/bg_scene.h"
#include "game/stages/dungeon/scene/deco_scene.h"
#include "game/stages/game/deco/wall/wall_list.h"
#include "game/stages/game/scene/boss_scenery.h"

namespace packbound::stages {

namespace game::scene {
class scene;
} // namespace game::scene
using game::scene::scene;
} // namespace packbound::stages

namespace packbound::stages::dungeon {

/// The pieces of the way into the boss's room, as the shared boss states know them, over the dungeon's scenes.
class dungeon_scenery : public boss_scenery {
public:
    dungeon_scenery(bg_scene* in_bg, deco_btm_scene* in_deco_btm, deco_scene* in_deco);

    /// The magic print moves with the boss's pieces.
    void move_boss_pieces(double in_move) override;

private:
    deco_scene* const deco_;
};

} // namespace packbound::stages::dungeon
