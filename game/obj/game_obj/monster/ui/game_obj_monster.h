#pragma once

#include "game/obj/game_obj/ui/game_obj.h"

namespace packbound::obj {

/// A field object of the enemy's side. It never casts.
class game_obj_monster : public game_obj::game_obj {
public:
    using game_obj::game_obj;

protected:
    /// Over its head.
    void init_hp_gauge() override;
    /// The hero, every pet and every player-side object forget their targets; true.
    bool reset_opponent_target() const override;

public:
    /// Waits for a target where it stands when it never walks, else closes in, whatever its range.
    bool set_move() override;
    bool set_idle() override;

protected:
    // Varid's ghost has no skeleton of its own in its row: it shows as the hero's black double. Every other kind loads
    // its row's file.
    void init() override;
    engine::ref<unit_model> init_model() const override;
    bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) override;
};

} // namespace packbound::obj
