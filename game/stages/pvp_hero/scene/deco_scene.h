#pragma once

#include "game/logic/enums.h"
#include "game/stages/game/bg/scenery_layer.h"
#include "game/stages/game/bg/stacked_backdrop.h"
#include "game/stages/game/effect/skill_bg_effect.h"
#include "game/ui/kit.h"

namespace packbound::stages::pvp_hero {

/// The arena's backdrop: its "2.jpg" stacked over its "1.jpg" from y 0; the list places it.
class bg : public stages::held_backdrop {
public:
    bg() : held_backdrop("full_img/pvp_hero/") {}
};

/// Holds the arena's one still backdrop, centred on the screen; it never scrolls and takes no touch.
class bg_list : public stages::scenery_layer {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    bool is_loaded() const { return bg_ && bg_->is_loaded(); }
    pvp_hero::bg* bg() const { return bg_; }

private:
    void init() override {
        set_touchable(false);
        bg_ = add_child(engine::make<pvp_hero::bg>().get());
        bg_->add_event_listener(pvp_hero::bg::EVENT_LOADED, this, [this] {
            bg_->centre();
            dispatch_event(EVENT_COMPLETE_LOAD);
        });
    }

    engine::ref<pvp_hero::bg> bg_;
};

/// The arena's background layer; it tells when its backdrop is in.
class bg_scene : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    bool is_loaded() const { return bg_ && bg_->is_loaded(); }
    /// The arena never changes: nothing to put back.
    bool reset() { return true; }
    pvp_hero::bg_list* bg() const { return bg_; }

private:
    void init() override {
        bg_ = add_child(engine::make<pvp_hero::bg_list>().get());
        bg_->add_event_listener(bg_list::EVENT_COMPLETE_LOAD, this, [this] { dispatch_event(EVENT_COMPLETE_LOAD); });
    }

    engine::ref<pvp_hero::bg_list> bg_;
};

/// The arena's lower decoration: what skills draw on the sand, beneath the fighters.
class deco_btm_scene : public engine::sprite {
public:
    bool reset() { return true; }
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }

protected:
    void init() override { skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>()); }

private:
    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

/// The arena's upper decoration, over the fighters; the arena has nothing there.
class deco_scene : public engine::sprite {
public:
    bool reset() { return true; }
};

} // namespace packbound::stages::pvp_hero
