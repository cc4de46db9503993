#pragma once

#include "game/stages/dungeon/deco/dungeon_door.h"
#include "game/stages/game/deco/boss_gate/boss_gate.h"
#include "game/stages/game/deco/magic_print.h"
#include "game/stages/game/deco/shadow/shadow_list.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::dungeon {

/// Beneath the fighters: the skills' circles, and the boss room's gate.
class deco_btm_scene : public engine::sprite {
public:
    /// Hidden at first; nothing without an atlas, or a second time.
    void init_boss_gate(const engine::texture_atlas* in_atlas);
    bool reset();
    stages::boss_gate* boss_gate() const { return boss_gate_; }
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }

private:
    /// Builds its skill layer when it first joins the screen.
    void made() override {
        kit::on_first_joining(this, {this, [this] { init(); }});
    }
    void init() override;

    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
    engine::ref<stages::boss_gate> boss_gate_;
};

/// Over the fighters: the door, the magic print and the shadows at the sides.
class deco_scene : public engine::sprite {
public:
    /// The door is made with the dungeon's atlas; it joins with the rest when the scene is built.
    explicit deco_scene(const engine::texture_atlas* in_atlas) : door_(engine::make<dungeon::dungeon_door>(in_atlas)) {}

    bool reset();
    dungeon::dungeon_door* door() const { return door_; }
    stages::magic_print* magic_print() const { return magic_print_; }
    stages::shadow_list* shadow_list() const { return shadow_list_; }

private:
    void init() override;

    engine::ref<dungeon::dungeon_door> door_;
    engine::ref<stages::magic_print> magic_print_;
    engine::ref<stages::shadow_list> shadow_list_;
};

} // namespace packbound::stages::dungeon
