#pragma once

#include "game/stages/boss_dungeon/bg/bg.h"
#include "game/stages/boss_dungeon/deco/magic_print.h"

#include <string>

namespace engine {
class texture_atlas;
}
namespace packbound::stages {
class shadow_list;
class skill_bg_effect;
} // namespace packbound::stages

namespace packbound::stages::boss_dungeon {

namespace scene {

/// The field's lowest layer of the ten-act modes, which each mode's own is: the bridge's list. It tells, once, when
/// the bridge is in.
class act_bg_scene : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    /// The bridge stacked from the screen's foot. False without the list.
    bool reset();
    boss_dungeon::bg::bridge_list* bg() const { return bg_; }

protected:
    /// Makes the list, which loads the bridge, once the layer joins the field.
    void init() override;
    /// The mode's list of its bridge.
    virtual engine::ref<boss_dungeon::bg::bridge_list> make_list() const = 0;

private:
    engine::ref<boss_dungeon::bg::bridge_list> bg_;
    bool is_loaded_ = false;
};

/// The boss dungeon's lowest layer.
class bg_scene : public act_bg_scene {
protected:
    engine::ref<boss_dungeon::bg::bridge_list> make_list() const override {
        return engine::make<boss_dungeon::bg::bg_list>();
    }
};

/// The layer under the fighters of the ten-act modes, which each mode's own is: the skills' ground effects.
class act_deco_btm_scene : public engine::sprite {
public:
    /// Nothing of it changes between runs.
    bool reset() { return true; }
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }

protected:
    void init() override;

private:
    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

/// The boss dungeon's layer under the fighters.
class deco_btm_scene : public act_deco_btm_scene {};

/// The layer over the fighters of the ten-act modes, which each mode's own is: the magic print, hidden in these
/// modes, and the side shadows over it.
class act_deco_scene : public engine::sprite {
public:
    /// The mode's atlas, which nothing of this layer draws from.
    explicit act_deco_scene(const engine::texture_atlas* /*in_atlas*/) {}

    /// The shadows start again. False without them.
    bool reset();
    deco::act_magic_print* magic_print() const { return magic_print_; }
    stages::shadow_list* shadow_list() const { return shadow_list_; }

protected:
    void init() override;
    /// The mode's magic print.
    virtual engine::ref<deco::act_magic_print> make_print() const = 0;

private:
    engine::ref<deco::act_magic_print> magic_print_;
    engine::ref<stages::shadow_list> shadow_list_;
};

/// The boss dungeon's layer over the fighters.
class deco_scene : public act_deco_scene {
public:
    using act_deco_scene::act_deco_scene;

protected:
    engine::ref<deco::act_magic_print> make_print() const override;
};

} // namespace scene

} // namespace packbound::stages::boss_dungeon
