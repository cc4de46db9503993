#pragma once

#include "game/obj/game_obj/ui/game_obj.h"

namespace packbound::obj {

/// A field object of the enemy's side. It never casts.
class game_obj_monster : public game_obj {
public:
    using game_obj::game_obj;

    bool is_monster_side() const override { return true; }
    /// Waits for a target where it stands when it never walks, else closes in, whatever its range.
    bool set_move() override;
    bool set_idle() override;

protected:
    /// Over its head.
    void init_hp_gauge() override;
    /// The hero, every pet and every player-side object forget their targets; true.
    bool reset_opponent_target() const override;
};

} // namespace packbound::obj
