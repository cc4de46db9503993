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

/// The field's lowest layer: the bridge's list. It tells, once, when the bridge is in.
class bg_scene : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    explicit bg_scene(std::string in_folder) : folder_(std::move(in_folder)) {}

    /// The bridge stacked from the screen's foot. False without the list.
    bool reset();
    boss_dungeon::bg::bg_list* bg() const { return bg_; }
    bool is_loaded() const { return is_loaded_; }

protected:
    void init() override;
    /// Makes the list, which loads the bridge.
    void build();
    /// The mode's list of its bridge, from the scene's folder.
    virtual engine::ref<boss_dungeon::bg::bg_list> make_list() const {
        return engine::make<boss_dungeon::bg::bg_list>(folder_);
    }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    engine::ref<boss_dungeon::bg::bg_list> bg_;
    bool is_loaded_ = false;
};

/// The layer under the fighters: the skills' ground effects.
class deco_btm_scene : public engine::sprite {
public:
    /// Nothing of it changes between runs.
    bool reset() { return true; }
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }

protected:
    void init() override;

private:
    void build();

    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

/// The layer over the fighters: the magic print, hidden in these modes, and the side shadows over it.
class deco_scene : public engine::sprite {
public:
    /// The mode's atlas, which nothing of this layer draws from.
    explicit deco_scene(const engine::texture_atlas* /*in_atlas*/) {}

    /// The shadows start again. False without them.
    bool reset();
    stages::magic_print* magic_print() const { return magic_print_; }
    stages::shadow_list* shadow_list() const { return shadow_list_; }

protected:
    void init() override;
    /// The mode's magic print.
    virtual engine::ref<deco::magic_print> make_print() const;

private:
    engine::ref<deco::magic_print> magic_print_;
    engine::ref<stages::shadow_list> shadow_list_;
};

} // namespace scene

} // namespace packbound::stages::boss_dungeon
