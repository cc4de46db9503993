#pragma once

#include "game/common_lib/stage/stage_abstract.h"
#include "game/common_lib/state/state_machine.h"
#include "game/logic/util/timeout_obj.h"
#include "game/stages/game/game_ui/ui_sprite.h"

namespace engine {
class image;
}

namespace packbound::obj {
namespace hero {
class hero;
}
class pet_list;
namespace unit {
class unit;
}
struct pet_slot_change;
} // namespace packbound::obj

namespace packbound::stages::world {

class bg;
class brain;
class roof;

namespace scene {
class character_scene;
class deco_scene;
class ui_btm_scene;
class ui_scene;
} // namespace scene

/// The hub: the village square where the team stands between battles, with a menu for every screen and a gate to every
/// mode. It is built anew at each arrival and keeps nothing while it is hidden.
class stage_world : public stage_abstract {
public:
    void show() override;
    void hide() override;

    /// Moves every pet of the team up or down the screen by the distance.
    void move_pet(double in_distance);

    world::brain* brain() const { return brain_; }
    packbound::state_machine<stage_world>* state_machine() const;
    obj::hero::hero* hero() const;
    obj::pet_list* pet_list() const;
    world::bg* bg() const { return bg_; }
    scene::deco_scene* deco_scene() const { return deco_; }
    world::roof* roof() const { return roof_; }
    scene::character_scene* character_scene() const { return characters_; }

protected:
    void init() override;

private:
    // Building and arriving.
    /// Takes the hub down to nothing; the stage object stays, and the next show builds it again.
    void dispose();
    void reset();
    void refresh();
    void refresh_infinite_bridge_mode();
    void reset_ui();
    void show_ui();
    void hide_ui();
    /// At most one piece of news greets an arrival; the others wait for the next.
    void check_show_additional_popup();
    /// Reserves the scene in which the hero sets out, if this is that first journey.
    bool check_show_intro();

    // The selected character.
    void onTouchUnit(obj::unit::unit* in_unit);
    void hide_stat();

    // Leaving for a battle.
    void next_stage();

    // Tutorials.
    void check_tuto();

    engine::weak<engine::sprite> vexel_main_;
    engine::ref<world::brain> brain_;
    engine::weak<world::bg> bg_;
    engine::weak<world::roof> roof_;
    engine::weak<ui_sprite> title_;
    engine::weak<scene::deco_scene> deco_;
    engine::weak<scene::character_scene> characters_;
    engine::weak<scene::ui_scene> ui_;
    engine::weak<scene::ui_btm_scene> ui_btm_;
    engine::weak<engine::image> img_dark_;
    bool is_loaded_bg_ = false;
    bool is_loaded_roof_ = false;
    /// Every scene is made; the stage then waits only for the ground's and the roof's pictures.
    bool is_built_ = false;
    bool is_loaded_atlas_ = false;
    bool did_add_event_ = false;
    timeout_obj title_timer_;
    /// The intro has hidden the controls and not yet brought them back.
    bool awaits_intro_ = false;
};

} // namespace packbound::stages::world
