#pragma once

#include "game/logic/enums.h"
#include "game/stages/boss_dungeon/scene/scenes.h"
#include "game/stages/boss_dungeon/scene/ui_scene.h"
#include "game/stages/fire_mountain/bg/bg.h"
#include "game/stages/fire_mountain/deco/magic_print.h"
#include "game/ui/util/vexel/util.h"

// The fire mountain's layers: twins of the boss dungeon's, class for class, making the mountain's own pieces.
namespace packbound::stages::fire_mountain {

namespace scene {

class bg_scene : public boss_dungeon::scene::act_bg_scene {
protected:
    engine::ref<boss_dungeon::bg::bridge_list> make_list() const override { return engine::make<bg::bg_list>(); }
};

/// The ten-act HUD with a small act word at the top, made right after the bottom HUD, that keeps the act's number up
/// through the battle.
class ui_scene : public boss_dungeon::scene::act_ui_scene_of<boss_dungeon::scene::small_act_ui_scene_fields> {};

class deco_btm_scene : public boss_dungeon::scene::act_deco_btm_scene {};

class deco_scene : public boss_dungeon::scene::act_deco_scene {
public:
    using boss_dungeon::scene::act_deco_scene::act_deco_scene;

protected:
    engine::ref<boss_dungeon::deco::act_magic_print> make_print() const override {
        return engine::make<deco::magic_print>();
    }
};

} // namespace scene

} // namespace packbound::stages::fire_mountain
