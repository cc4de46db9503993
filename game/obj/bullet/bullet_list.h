#pragma once

#include <vector>

#include "engine/vexel/sprite.h"
#include "game/obj/bullet/bullet_manager.h"

namespace packbound::obj {

class bullet_abstract;

/// The battle's layer of bullets in flight.
class bullet_list : public engine::sprite {
public:
    static constexpr engine::event<const bullet_obj_data&> EVENT_HURT_TARGET{"event_hurt_target"};

    bullet_list() { set_touchable(false); }

    /// Starts a bullet, or delivers its hit at once when nothing flies. False for an unknown bullet type.
    bool make_item(bullet_obj_data in_data);
    /// Moves the bullets until one of them arrives; those behind it wait for the next frame.
    bool update(double in_elapsed_time);
    /// Removes and disposes a bullet of this list; false for one that is not in it.
    bool remove_item_using_obj(engine::display_object* in_bullet);
    bool reset();
    bool hurt_target(const bullet_obj_data& in_data) {
        dispatch_event(EVENT_HURT_TARGET, in_data);
        return true;
    }

protected:
    void on_dispose() override;

private:
    /// The bullets in flight, in the order they were made; each is also a child, the newest on top.
    std::vector<bullet_abstract*> bullets_;
};

} // namespace packbound::obj
