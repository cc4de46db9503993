#pragma once

#include "game/stages/boss_dungeon/bg/bg.h"

namespace packbound::stages::fire_mountain::bg {

/// The mountain road: three pictures of the mode's folder in a closed loop. It keeps its owner before its pictures.
class bg : public boss_dungeon::bg::bridge_strip_of<boss_dungeon::bg::bridge_fields::owner_then_pictures> {
public:
    using bridge_strip_of::bridge_strip_of;
};

class bg_list : public boss_dungeon::bg::bridge_list_of<bg> {
protected:
    engine::ref<bg> make_bg() override { return engine::make<bg>(this, "full_img/fire_mountain/"); }
};

} // namespace packbound::stages::fire_mountain::bg
