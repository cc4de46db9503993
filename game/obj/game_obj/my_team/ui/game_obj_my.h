#pragma once

#include "game/obj/game_obj/ui/game_obj.h"

namespace packbound::obj {

/// A field object of the player's side, fighting beside the hero and the pets.
class game_obj_my : public game_obj::game_obj {
public:
    using game_obj::game_obj;

protected:
    /// Under its feet.
    void init_hp_gauge() override;

public:
    /// Waits for a target where it stands when it never walks, else walks up: close by when it fights in melee.
    bool set_move() override;
    bool set_idle() override;
    /// False without a skill or while its cooltime runs.
    bool set_skill_state() override;

protected:
    /// Every living monster and enemy-side object forgets its target; true.
    bool reset_opponent_target() const override;
};

} // namespace packbound::obj
