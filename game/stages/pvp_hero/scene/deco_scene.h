#pragma once

#include "game/logic/enums.h"
#include "game/stages/game/bg/stacked_backdrop.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/ui/kit.h"

namespace packbound::stages::pvp_hero::bg {

/// The arena's backdrop: its "2.jpg" stacked over its "1.jpg" from y 0; the list places it.
class bg : public stages::held_backdrop {
public:
    bg() : held_backdrop("full_img/pvp_hero/") {}
};

/// Holds the arena's one still backdrop, centred on the screen; it never scrolls and takes no touch.
class bg_list : public stages::backdrop_holder<bg> {};

} // namespace packbound::stages::pvp_hero::bg

namespace packbound::stages::pvp_hero::scene {

/// The arena's background layer; it tells when its backdrop is in.
class bg_scene : public stages::backdrop_layer<bg::bg_list> {
public:
    /// The arena never changes: nothing to put back.
    bool reset() { return true; }
};

/// The arena's lower decoration: what skills draw on the sand, beneath the fighters. It makes it once it has joined
/// the field.
class deco_btm_scene : public engine::sprite {
public:
    bool reset() { return true; }
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }

protected:
    void init() override {
        ui_util::on_first_joining(
            this, {this, [this] { skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>()); }});
    }

private:
    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

/// The arena's upper decoration, over the fighters; the arena has nothing there.
class deco_scene : public engine::sprite {
public:
    bool reset() { return true; }
};

} // namespace packbound::stages::pvp_hero::scene
