#pragma once

#include "engine/vexel/sprite.h"

namespace packbound::obj::unit::deco {

/// Between a fighter's figure and its upper overlay: the stone that some armours carry. It takes no touch.
class deco_scene : public engine::sprite {
public:
    deco_scene() { set_touchable(false); }

    void init_stone();
    bool clear_stone() {
        remove_children(true);
        return true;
    }
    bool has_stone() const { return num_children() > 0; }
};

} // namespace packbound::obj::unit::deco
