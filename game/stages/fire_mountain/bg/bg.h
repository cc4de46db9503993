#pragma once

#include "game/stages/boss_dungeon/bg/bg.h"

namespace packbound::stages::fire_mountain::bg {

/// The mountain road: three pictures of the mode's folder in a closed loop.
class bg : public boss_dungeon::bg::bridge_strip {
public:
    using boss_dungeon::bg::bridge_strip::bridge_strip;
};

class bg_list : public boss_dungeon::bg::bridge_list {
protected:
    engine::ref<boss_dungeon::bg::bridge_strip> make_bg() override {
        return engine::make<bg>(this, "full_img/fire_mountain/");
    }
};

} // namespace packbound::stages::fire_mountain::bg
