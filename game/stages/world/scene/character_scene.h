#pragma once

#include "engine/vexel/container.h"
#include "game/stages/world/stage_world_enum.h"

namespace engine {
class image;
}

namespace packbound {
class decoration;
}

namespace packbound::obj {
namespace hero {
class hero;
}
class pet_list;
namespace unit {
class unit;
}
} // namespace packbound::obj

namespace packbound::stages::world::scene {

/// The hero with the team's pets in file behind, and the marks on whoever is selected.
class character_scene : public engine::sprite {
public:
    obj::hero::hero* hero() const { return hero_; }
    obj::pet_list* pet_list() const { return pet_list_; }

    /// Puts the hero there and the pets behind, with nobody selected.
    bool reset(double in_hero_x = stage_world_enum::HERO_DEFAULT_POS_X,
               double in_hero_y = stage_world_enum::HERO_DEFAULT_POS_Y);
    /// Makes the team's pets anew; false without any.
    bool refresh_pet();
    /// False without pets.
    bool move_pet(double in_distance);
    /// Shows the circle and the mark on the character whose middle is there; false without a mark.
    bool show_select(double in_x, double in_y);
    void set_visible_select(bool in_visible);
    /// Everybody turns away from the player.
    void show_back_character();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void init() override;
    void on_dispose() override;

private:
    void build();

    engine::ref<engine::image> circle_;
    /// Holds the hero and the pets.
    engine::ref<engine::sprite> layer_;
    engine::ref<decoration> mark_;
    engine::ref<obj::hero::hero> hero_;
    engine::ref<obj::pet_list> pet_list_;
};

} // namespace packbound::stages::world::scene
