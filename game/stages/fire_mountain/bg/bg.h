#pragma once

#include "game/stages/boss_dungeon/bg/bg.h"

namespace packbound::stages::fire_mountain::bg {

/// The mountain road: three pictures of the mode's folder in a closed loop.
class bg : public boss_dungeon::bg::bg {
public:
    using boss_dungeon::bg::bg::bg;
};

class bg_list : public boss_dungeon::bg::bg_list {
public:
    using boss_dungeon::bg::bg_list::bg_list;

protected:
    engine::ref<boss_dungeon::bg::bg> make_bg() const override { return engine::make<bg>(folder()); }
};

} // namespace packbound::stages::fire_mountain::bg
