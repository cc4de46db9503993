#pragma once

#include <vector>

#include "game/contents/character_manage/layout.h"

namespace packbound::contents::character_manage {

/// A sprite that hears the managers only while it is shown. It starts hidden.
class listening_sprite : public engine::sprite {
public:
    listening_sprite() { set_visible(false); }

    virtual void show() {
        if (!visible()) add_event();
        set_visible(true);
    }
    virtual void hide() {
        for (engine::event_dispatcher* const source : std::exchange(sources_, {})) source->remove_event_listeners(this);
        set_visible(false);
    }

protected:
    /// Calls `listen` for everything that it must hear.
    virtual void add_event() {}

    template <class Event, class Self, class Method>
    void listen(engine::event_dispatcher& in_source, const Event& in_event, Self* in_self, Method in_method) {
        in_source.add_event_listener(in_event, in_self, in_method);
        sources_.push_back(&in_source);
    }

private:
    /// Singletons, which outlive every screen.
    std::vector<engine::event_dispatcher*> sources_;
};

/// One of the parts that take turns in the lower half of a character screen. A subclass builds it in `init`.
class manage_part_abstract : public listening_sprite {
public:
    /// In duel mode the part reads and sets the duel loadout of the full set in use instead of what it wears.
    manage_part_abstract(engine::texture_atlas* in_atlas, const engine::rect& in_room, bool in_is_pvp = false)
        : atlas_(in_atlas), room_(in_room), is_pvp_(in_is_pvp) {}

protected:
    engine::ref<engine::texture_atlas> atlas_;
    engine::rect room_;
    bool is_pvp_;
};

} // namespace packbound::contents::character_manage
