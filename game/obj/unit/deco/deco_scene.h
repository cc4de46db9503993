#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {
class decoration;
}

namespace packbound::obj::unit::deco {

/// Between a fighter's figure and its upper overlay: the stone that some armours carry. It takes no touch.
class deco_scene : public engine::sprite {
public:
    deco_scene() { set_touchable(false); }
    ~deco_scene() override;

    /// Once; nothing while it stands.
    void init_stone();
    /// Nothing when there is none; always true.
    bool clear_stone();

protected:
    void on_dispose() override;

private:
    engine::ref<decoration> stone_;
};

} // namespace packbound::obj::unit::deco
