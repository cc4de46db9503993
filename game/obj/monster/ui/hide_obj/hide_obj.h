#pragma once

#include "engine/vexel/sprite.h"

namespace engine {
class image;
struct touch_event;
} // namespace engine

namespace packbound::obj {

namespace monster {
class monster;
}

/// The tombstone or stone under which a monster hides until it is touched or called out.
class hide_obj : public engine::sprite {
public:
    explicit hide_obj(monster::monster* in_owner);

    bool show(bool in_is_touch_enabled);
    bool hide() {
        set_visible(false);
        return true;
    }
    /// Lets the monster out with a puff.
    bool disappear();

protected:
    void init() override;

private:
    /// A tombstone or a stone, drawn once when the cover is made.
    engine::image* picture_ = nullptr;
    engine::weak<monster::monster> owner_;
    bool is_listening_ = false;
};

} // namespace packbound::obj
